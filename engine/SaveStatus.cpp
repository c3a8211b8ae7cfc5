/*
 * Holds process-wide save counters that the reports update and the getters read.
 */
#include "engine/SaveStatus.h"

#include "engine/Log.h"

namespace engine {
namespace {
int g_failures = 0;
bool g_failing = false;
int g_unreadable = 0;
}  // namespace

void SaveStatus::ReportFailure(const std::string& what) {
  ++g_failures;
  g_failing = true;
  Debug::LogError(what);
}

// Leaves the failing flag alone, because no save was attempted.
void SaveStatus::ReportUnreadable(const std::string& what) {
  ++g_unreadable;
  Debug::LogError(what);
}

// Ends the failing state but keeps the counts, which only Reset returns to zero.
void SaveStatus::ReportSuccess() { g_failing = false; }
int SaveStatus::failures() { return g_failures; }
bool SaveStatus::failing() { return g_failing; }
int SaveStatus::unreadable() { return g_unreadable; }

void SaveStatus::Reset() {
  g_failures = 0;
  g_failing = false;
  g_unreadable = 0;
}

}  // namespace engine
