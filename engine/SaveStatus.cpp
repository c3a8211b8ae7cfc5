#include "engine/SaveStatus.h"

#include "engine/Log.h"

namespace engine {
namespace {
int g_failures = 0;
bool g_failing = false;
}  // namespace

void SaveStatus::ReportFailure(const std::string& what) {
  ++g_failures;
  g_failing = true;
  Debug::LogError(what);
}

void SaveStatus::ReportSuccess() { g_failing = false; }
int SaveStatus::failures() { return g_failures; }
bool SaveStatus::failing() { return g_failing; }

void SaveStatus::Reset() {
  g_failures = 0;
  g_failing = false;
}

}  // namespace engine
