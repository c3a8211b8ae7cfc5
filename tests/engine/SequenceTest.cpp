/*
 * Drives coroutine sequences frame by frame and checks what they have written to a log. A host
 * component starts each sequence, which runs to its first wait at once and then resumes as the
 * harness steps frames. Log entries carry the frame number, so the tests pin down the exact frame
 * of each step. The later tests stop, hide or destroy the host and check that the remaining steps
 * stay out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Sequence.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// Adds nothing to Component; it exists to own sequences.
struct Host : Component {};

// The tag is taken by value because the coroutine outlives the call: its frame keeps a copy, where
// a reference to a temporary would dangle. The log is a pointer and must outlive the sequence.
Sequence Steps(std::vector<std::string>* log, std::string tag, float wait) {
  log->push_back(tag + ":start");
  co_await Wait(wait);
  log->push_back(tag + ":after-wait@" + std::to_string(Time::frameCount()));
  co_await NextFrame();
  log->push_back(tag + ":end@" + std::to_string(Time::frameCount()));
}

Sequence Outer(std::vector<std::string>* log) {
  log->push_back("outer:start");
  co_await Steps(log, "inner", 0.1f);
  log->push_back("outer:after-inner@" + std::to_string(Time::frameCount()));
}

struct SequenceTest : ::testing::Test {
  Harness h;
  std::vector<std::string> log;
  Host* host = nullptr;
  void SetUp() override {
    h.Build([&] { host = GameObject::Create("host")->AddComponent<Host>(); });
  }
};

TEST_F(SequenceTest, RunsToFirstWaitAtOnceThenWaitsGameTime) {
  host->StartSequence(Steps(&log, "a", 0.2f));
  EXPECT_EQ(log, std::vector<std::string>{"a:start"});
  // One frame short of the wait, so nothing new may be logged yet.
  h.RunFrames(11);
  EXPECT_EQ(log.size(), 1u);
  h.RunFrames(1);  // 12 frames = 0.2 s at 60 ticks per second
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], "a:after-wait@12");
  h.RunFrames(1);
  EXPECT_EQ(log.back(), "a:end@13");
  EXPECT_EQ(host->runningSequenceCount(), 0);
}

TEST_F(SequenceTest, NestedSequenceRunsToItsEndBeforeTheCallerGoesOn) {
  host->StartSequence(Outer(&log));
  h.RunFrames(30);
  // The wait of 0.1 s is 6 frames and NextFrame adds one. The outer sequence goes on in that same
  // frame 7, so returning from a nested sequence costs no extra frame.
  std::vector<std::string> expected{"outer:start", "inner:start", "inner:after-wait@6", "inner:end@7",
                                    "outer:after-inner@7"};
  EXPECT_EQ(log, expected);
}

TEST_F(SequenceTest, ZeroWaitStillWaitsOneFrame) {
  host->StartSequence(Steps(&log, "z", 0.0f));
  EXPECT_EQ(log.size(), 1u);
  h.RunFrames(1);
  EXPECT_EQ(log[1], "z:after-wait@1");
}

TEST_F(SequenceTest, WaitUntilAndWaitWhileFollowTheirPredicate) {
  bool flag = false;
  // The pointers are parameters and not captures: parameters are copied into the coroutine's
  // frame, while captures stay in the lambda object and die with it.
  auto seq = [](std::vector<std::string>* log, bool* flag) -> Sequence {
    co_await WaitUntil([flag] { return *flag; });
    log->push_back("until");
    co_await WaitWhile([flag] { return *flag; });
    log->push_back("while");
  };
  host->StartSequence(seq(&log, &flag));
  h.RunFrames(5);
  EXPECT_TRUE(log.empty());
  flag = true;
  // The first of these frames passes WaitUntil; the others show WaitWhile holding as long as the
  // flag stays true.
  h.RunFrames(3);
  EXPECT_EQ(log, std::vector<std::string>{"until"});
  flag = false;
  h.RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"until", "while"}));
}

struct StopCase {
  const char* name;
  // A plain function pointer, so the lambdas in the list below cannot capture and get all they
  // need as arguments.
  void (*stop)(Harness&, Host*);
};

// gtest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class SequenceStopTest : public SequenceTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(SequenceStopTest, StoppedSequenceSkipsItsRemainingSteps) {
  host->StartSequence(Outer(&log));  // nested: the inner one must stop too
  // Two frames are inside the inner 6-frame wait. The 30 frames after the stop would be ample for
  // both sequences to finish if either were still running.
  h.RunFrames(2);
  GetParam().stop(h, host);
  h.RunFrames(30);
  EXPECT_EQ(log, (std::vector<std::string>{"outer:start", "inner:start"}));
}

INSTANTIATE_TEST_SUITE_P(
    Stops, SequenceStopTest,
    ::testing::Values(StopCase{"StopAll", [](Harness&, Host* h) { h->StopAllSequences(); }},
                      StopCase{"Deactivate", [](Harness&, Host* h) { h->gameObject()->SetActive(false); }},
                      StopCase{"DeactivateParent",
                               [](Harness&, Host* h) {
                                 auto* parent = GameObject::Create("parent");
                                 // The host's own active flag stays on here; it becomes inactive
                                 // only through its new parent.
                                 h->transform().SetParent(&parent->transform());
                                 parent->SetActive(false);
                               }},
                      StopCase{"DestroyHost", [](Harness&, Host* h) { Destroy(h->gameObject()); }},
                      StopCase{"DestroyComponent", [](Harness&, Host* h) { Destroy(h); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, SequenceThatDeactivatesItsOwnHostEndsAtItsNextWait) {
  auto seq = [](std::vector<std::string>* log, Host* host) -> Sequence {
    co_await NextFrame();
    host->gameObject()->SetActive(false);
    log->push_back("after-deactivate");  // runs: the step is already under way
    co_await NextFrame();
    log->push_back("never");
  };
  host->StartSequence(seq(&log, host));
  h.RunFrames(5);
  EXPECT_EQ(log, std::vector<std::string>{"after-deactivate"});
}

TEST_F(SequenceTest, InactiveHostCannotStartSequences) {
  host->gameObject()->SetActive(false);
  // The refusal returns id 0. Not even "x:start" is logged, so calling a sequence function does
  // not run its body; starting it does.
  EXPECT_EQ(host->StartSequence(Steps(&log, "x", 0.1f)), 0u);
  EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, ThousandWaitingSequencesAllFinish) {
  int done = 0;
  auto seq = [](int* done, float t) -> Sequence {
    co_await Wait(t);
    ++*done;
  };
  // Waits run from 0 to 0.49 s, about 30 frames at most, so 40 frames are enough for all of them.
  for (int i = 0; i < 1000; ++i) host->StartSequence(seq(&done, 0.01f * (i % 50)));
  h.RunFrames(40);
  EXPECT_EQ(done, 1000);
}

}  // namespace
