// The smallest shell: the true smallest where the count does not rise steadily with the diameter,
// series, the exact count and no answer.
#include <gtest/gtest.h>

#include "design/smallest_shell.h"
#include "engine/layout.h"
#include "support/user_error_matchers.h"

namespace ruvo::design {
namespace {

int CountAt(const std::string& Ds) {
  RequestTexts texts;
  texts.Ds = Ds;
  return LayoutTubes(ReadRequest(texts, '.')).tubeCount;
}

SizeSpec Plan(int tubes, int threads = 2) {
  SizeSpec plan;
  plan.tubes = tubes;
  plan.threads = threads;
  return plan;
}

TEST(SmallestShell, TheTrueSmallestWhereTheCountFalls) {
  // The default tube and pitch: 398 and 399 mm hold 109 tubes, 400 mm only 97, 401 mm 109 again.
  EXPECT_EQ(CountAt("397"), 97);
  EXPECT_EQ(CountAt("398"), 109);
  EXPECT_EQ(CountAt("400"), 97);
  EXPECT_EQ(CountAt("401"), 109);
  for (const int threads : {1, 2, 3}) {
    const SizeAnswer answer = SmallestShell(Plan(109, threads));
    ASSERT_TRUE(answer.shell);
    EXPECT_EQ(answer.shell->DsText, "398") << threads;
    EXPECT_EQ(answer.shell->tubeCount, 109);
    EXPECT_EQ(answer.checked, 398u);
  }
  // 808 mm holds 499 tubes but 809 mm only 475: 499 tubes need no more than 808 mm.
  EXPECT_EQ(CountAt("809"), 475);
  const SizeAnswer more = SmallestShell(Plan(499));
  ASSERT_TRUE(more.shell);
  EXPECT_LE(more.shell->Ds, 808);
  EXPECT_GE(more.shell->tubeCount, 499);
  EXPECT_LT(CountAt(std::to_string(static_cast<int>(more.shell->Ds) - 1)), 499);
}

TEST(SmallestShell, TheDefaultRequestsTubesFitIn800OrLess) {
  const SizeAnswer answer = SmallestShell(Plan(475));
  ASSERT_TRUE(answer.shell);
  EXPECT_EQ(answer.shell->DsText, "798");
  EXPECT_EQ(answer.shell->balance.tubes, std::vector<int>{475});
}

TEST(SmallestShell, ASeriesInAnyOrder) {
  SizeSpec plan = Plan(475);
  plan.series = {"900", "400", "800", "600", "325"};
  const SizeAnswer answer = SmallestShell(plan);
  ASSERT_TRUE(answer.shell);
  EXPECT_EQ(answer.shell->DsText, "800");
  EXPECT_EQ(answer.checked, 4u);
}

// With a count of its own (the tube sheet as built, whose components take positions) the search
// answers by that count, and reports it and its passes.
TEST(SmallestShell, ByTheCountGiven) {
  SizeSpec plan = Plan(475);
  plan.series = {"900", "400", "800", "600"};
  plan.count = [](const LayoutResult& layout) {
    PassBalance balance;
    balance.tubes = {layout.tubeCount - 12};
    return ShellCount{layout.tubeCount - 12, balance};
  };
  const SizeAnswer answer = SmallestShell(plan);
  ASSERT_TRUE(answer.shell);
  EXPECT_GE(CountAt("800"), 475);  // enough bare, too few as counted
  EXPECT_EQ(answer.shell->DsText, "900");
  EXPECT_EQ(answer.shell->tubeCount, CountAt("900") - 12);
  EXPECT_EQ(answer.shell->balance.tubes, std::vector<int>{CountAt("900") - 12});
  EXPECT_EQ(answer.checked, 4u);
}

TEST(SmallestShell, NoShellHoldsTheTubes) {
  SizeSpec plan = Plan(1000);
  plan.series = {"400", "600", "500"};
  const SizeAnswer answer = SmallestShell(plan);
  EXPECT_FALSE(answer.shell);
  EXPECT_EQ(answer.checked, 3u);
  ASSERT_TRUE(answer.largest);
  EXPECT_EQ(answer.largest->DsText, "600");
  EXPECT_EQ(answer.largest->tubeCount, 253);
  EXPECT_FALSE(answer.beyondReach);
}

// A count no shell can reach is answered at once, however fine the step: tube centres a pitch apart in
// a 4200 mm shell are at most ((4200 + Pt) / Pt)².
TEST(SmallestShell, ACountBeyondReachIsNotSearched) {
  SizeSpec plan = Plan(1000000);
  plan.inputs.d0 = "10";
  plan.inputs.Pt = "13";
  plan.step = kFinestShellStep;
  const SizeAnswer answer = SmallestShell(plan);
  EXPECT_TRUE(answer.beyondReach);
  EXPECT_FALSE(answer.shell);
  EXPECT_EQ(answer.checked, 1u);
  ASSERT_TRUE(answer.largest);
  EXPECT_EQ(answer.largest->DsText, "4200");
  EXPECT_LT(answer.largest->tubeCount, 1000000);
}

TEST(SmallestShell, ExactCountOnOnePixelPerMillimetre) {
  // Ds 1224 with a clearance of 20 mm leaves a limit circle of 1184 mm: 805 tubes of 28 mm at 36 mm,
  // square turned. 1223 mm rounds its 591.5 mm limit radius to 592 and holds them too.
  SizeSpec plan = Plan(805);
  plan.inputs.ss = "20";
  plan.inputs.d0 = "28";
  plan.inputs.Pt = "36";
  plan.inputs.pattern = 1;
  plan.inputs.rotated = true;
  plan.mode = CountMode::Exact;
  plan.series = {"1224"};
  const SizeAnswer atBundle = SmallestShell(plan);
  ASSERT_TRUE(atBundle.shell);
  EXPECT_EQ(atBundle.shell->tubeCount, 805);
  plan.series.clear();
  const SizeAnswer smallest = SmallestShell(plan);
  ASSERT_TRUE(smallest.shell);
  EXPECT_EQ(smallest.shell->DsText, "1223");
}

TEST(SmallestShell, TenthsOfAMillimetreEveryOneBelowTheAnswerLaidOut) {
  SizeSpec plan = Plan(475);
  plan.step = 0.1;
  const SizeAnswer answer = SmallestShell(plan);
  ASSERT_TRUE(answer.shell);
  EXPECT_EQ(answer.shell->DsText, "797.4");
  EXPECT_EQ(answer.shell->Ds, 797.4);
  EXPECT_GE(CountAt("797.4"), 475);
  EXPECT_EQ(answer.checked, 7974u);
  // No tenth below holds the tubes, the whole millimetres the whole-mm search saw among them.
  for (int tenths = 7900; tenths < 7974; ++tenths) {
    const std::string Ds = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    EXPECT_LT(CountAt(Ds), 475) << Ds;
  }
  // The user's separator in the texts; a finer step when asked.
  plan.decimalSeparator = ',';
  EXPECT_EQ(SmallestShell(plan).shell->DsText, "797,4");
  plan.step = 0.01;
  EXPECT_EQ(SmallestShell(plan).shell->DsText, "797,35");
}

TEST(SmallestShell, RefusedInputs) {
  {
    SizeSpec fine = Plan(10);
    fine.step = 0.0001;
    EXPECT_USER_ERROR(SmallestShell(fine), "壳径步长不能小于 0.001 mm");
    fine.step = 0.5;
    fine.mode = CountMode::Exact;
    EXPECT_USER_ERROR(SmallestShell(fine), "精确计数的壳径须为 1 至 4200 mm 的整数");
    fine.mode = CountMode::Window;
    fine.inputs.Pt = "x";
    EXPECT_USER_ERROR(SmallestShell(fine), "'x' is not a valid floating point value");
  }
  SizeSpec plan = Plan(10);
  plan.series = {"400", "4300"};
  EXPECT_USER_ERROR(SmallestShell(plan), "壳内径不能超过 4200 mm");
  plan.series = {"400", "abc"};
  EXPECT_USER_ERROR(SmallestShell(plan), "'abc' is not a valid floating point value");
  plan.series = {"400.5"};
  plan.mode = CountMode::Exact;
  EXPECT_USER_ERROR(SmallestShell(plan), "精确计数的壳径须为 1 至 4200 mm 的整数");
}

}  // namespace
}  // namespace ruvo::design
