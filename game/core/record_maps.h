#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

// The shapes online records are held in: one record's fields by name, and
// chat lines (sender and text) by their key.
using FieldRecord = std::unordered_map<std::string, std::string>;
using ChatLines = std::map<std::string, std::pair<std::string, std::string>>;
