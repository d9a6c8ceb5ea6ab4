#pragma once

#include <string>

#include "bridge/host_call.h"

// Record writes to the host and the team step each belongs to. The host
// answers each write once, in order; the answer advances the step that was
// awaited ("MapValueUpdate") when the write was sent.
namespace records {

// The host methods' descriptors, by their arguments.
constexpr const char* kIdIdNamesValues =
    "(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V";
constexpr const char* kIdNamesValues =
    "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V";
constexpr const char* kIdId = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kIdList = "(Ljava/lang/String;[Ljava/lang/String;)V";
constexpr const char* kId = "(Ljava/lang/String;)V";

// Sends one write; false when the host lacks the method (no answer comes).
bool sendWrite(const char* method, const char* signature, const bridge::HostArgs& args);
// The step of the oldest write still awaiting its answer, taken off the
// list; false when no write is awaited.
bool takeAnsweredStep(std::string& step);
// Forgets the writes still awaiting an answer (sign-out, tests).
void forgetPendingWrites();

// Drops the writes of step still awaiting an answer (a step that timed out:
// its writes are taken as lost, so later answers count for later writes).
void forgetPendingWritesOf(const std::string& step);

// Failed answers, counted for the step their write was sent under, so a
// waiting screen can stop at once instead of waiting for its time-out.
void noteFailedWrite(const std::string& step);
int failedWrites(const std::string& step);
void clearFailedWrites(const std::string& step);

}  // namespace records
