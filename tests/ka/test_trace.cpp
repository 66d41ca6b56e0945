// The KA evaluation's fast paths leave the state exactly as the whole
// evaluation does: the state-trace workload (bench/ka/ka_workload.h: device
// creations, the reset kinds, sleep and wake, a watchdog timeout, NVM
// programming, interrupts, the debugger, the prescaler off) runs once with
// every evaluation whole (the reference) and once as a host runs it, and the
// hash of the whole state must agree after every main-clock cycle.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/ka/ka_workload.h"

namespace {

// Half the workload's length (about 280,000 cycles: the sleep runs reach the
// end of the EEPROM write in sleep, not the wake-up; ka_trace at its full
// length covers those), and a twentieth under the sanitizers.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kScale = 0.05;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr double kScale = 0.05;
#else
constexpr double kScale = 0.5;
#endif
#else
constexpr double kScale = 0.5;
#endif

struct Point {
  std::string run;
  unsigned long cycle;
  uint64_t hash;
};

// Records the run names and state hashes, or compares them with a record.
class Recorder : public kivo_bench::KaWorkloadObserver {
 public:
  explicit Recorder(const std::vector<Point>* reference = nullptr) : reference_(reference) {}

  void runStarted(const char* run, Vsim_top& model) override {
    run_ = run;
    cycle_ = 0;
    note(model);
  }
  void cycleEnded(Vsim_top& model) override {
    ++cycle_;
    note(model);
    quietEvaluations_ = model.eval_quiet_count;
  }
  // Quiet evaluations of the current run's model so far, summed over runs.
  uint64_t quiet() const { return quietTotal_ + quietEvaluations_; }

  std::vector<Point> points;
  int mismatches = 0;
  std::vector<std::string> messages;

 private:
  void note(Vsim_top& model) {
    if (cycle_ == 0) {
      quietTotal_ += quietEvaluations_;
      quietEvaluations_ = 0;
    }
    const uint64_t hash = kivo_bench::kaStateHash(model);
    if (!reference_) {
      points.push_back({run_, cycle_, hash});
      return;
    }
    const std::size_t at = seen_++;
    if (at >= reference_->size()) {
      if (mismatches++ == 0) messages.push_back("more cycles than the reference, from " + run_ + " " + std::to_string(cycle_));
      return;
    }
    const Point& want = (*reference_)[at];
    if ((want.run != run_ || want.cycle != cycle_ || want.hash != hash) && mismatches++ < 5)
      messages.push_back("state differs from the whole evaluation's at " + run_ + " cycle " + std::to_string(cycle_) +
                         " (reference: " + want.run + " cycle " + std::to_string(want.cycle) + ")");
  }

  const std::vector<Point>* reference_;
  std::string run_;
  unsigned long cycle_ = 0;
  std::size_t seen_ = 0;
  uint64_t quietEvaluations_ = 0, quietTotal_ = 0;
};

// Runs the workload with every model created in `mode` (through the
// environment switch that new models read), from simulated time 0 (the
// state holds the times of the clock inputs' last toggles). Failures are
// reported after the run: the workload's own output is captured.
void runWorkload(const char* mode, Recorder& recorder) {
  Model_device::m_timeStamp = 0.0;
  const char* old = std::getenv("KIVO_EVAL");
  const std::string saved = old ? old : "";
  setenv("KIVO_EVAL", mode, 1);
  testing::internal::CaptureStdout();
  kivo_bench::runKaWorkload(recorder, kScale);
  testing::internal::GetCapturedStdout();
  if (old)
    setenv("KIVO_EVAL", saved.c_str(), 1);
  else
    unsetenv("KIVO_EVAL");
}

TEST(KaTrace, FastEvaluationMatchesTheWholeEvaluationEveryCycle) {
  Recorder reference;
  runWorkload("full", reference);
  ASSERT_GT(reference.points.size(), 1000u);
  EXPECT_EQ(reference.quiet(), 0u) << "the reference ran quiet evaluations";

  Recorder fast(&reference.points);
  runWorkload("normal", fast);
  for (const std::string& m : fast.messages) ADD_FAILURE() << m;
  EXPECT_EQ(fast.mismatches, 0);
  EXPECT_GT(fast.quiet(), reference.points.size()) << "the fast path was hardly taken";
}

}  // namespace
