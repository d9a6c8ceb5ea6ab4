#pragma once

#include <string>

// "%s : %.1f MB" with the translated caption: the size texts of the offers.
std::string downloadSizeText(const char* caption, float megabytes);
// The pack size of the world at `index`; 2.0 outside the table.
float packSizeOf(int index);
