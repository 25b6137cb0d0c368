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

SizeSpec Spec(int tubes, int threads = 2) {
  SizeSpec spec;
  spec.tubes = tubes;
  spec.threads = threads;
  return spec;
}

TEST(SmallestShell, TheTrueSmallestWhereTheCountFalls) {
  // The default tube and pitch: 398 and 399 mm hold 109 tubes, 400 mm only 97, 401 mm 109 again.
  EXPECT_EQ(CountAt("397"), 97);
  EXPECT_EQ(CountAt("398"), 109);
  EXPECT_EQ(CountAt("400"), 97);
  EXPECT_EQ(CountAt("401"), 109);
  for (const int threads : {1, 2, 3}) {
    const SizeAnswer answer = SmallestShell(Spec(109, threads));
    ASSERT_TRUE(answer.shell);
    EXPECT_EQ(answer.shell->DsText, "398") << threads;
    EXPECT_EQ(answer.shell->tubeCount, 109);
    EXPECT_EQ(answer.checked, 398u);
  }
  // 808 mm holds 499 tubes but 809 mm only 475: 499 tubes need no more than 808 mm.
  EXPECT_EQ(CountAt("809"), 475);
  const SizeAnswer more = SmallestShell(Spec(499));
  ASSERT_TRUE(more.shell);
  EXPECT_LE(more.shell->Ds, 808);
  EXPECT_GE(more.shell->tubeCount, 499);
  EXPECT_LT(CountAt(std::to_string(static_cast<int>(more.shell->Ds) - 1)), 499);
}

TEST(SmallestShell, TheDefaultRequestsTubesFitIn800OrLess) {
  const SizeAnswer answer = SmallestShell(Spec(475));
  ASSERT_TRUE(answer.shell);
  EXPECT_EQ(answer.shell->DsText, "798");
  EXPECT_EQ(answer.shell->balance.tubes, std::vector<int>{475});
}

TEST(SmallestShell, ASeriesInAnyOrder) {
  SizeSpec spec = Spec(475);
  spec.series = {"900", "400", "800", "600", "325"};
  const SizeAnswer answer = SmallestShell(spec);
  ASSERT_TRUE(answer.shell);
  EXPECT_EQ(answer.shell->DsText, "800");
  EXPECT_EQ(answer.checked, 4u);
}

TEST(SmallestShell, NoShellHoldsTheTubes) {
  SizeSpec spec = Spec(1000);
  spec.series = {"400", "600", "500"};
  const SizeAnswer answer = SmallestShell(spec);
  EXPECT_FALSE(answer.shell);
  EXPECT_EQ(answer.checked, 3u);
  ASSERT_TRUE(answer.largest);
  EXPECT_EQ(answer.largest->DsText, "600");
  EXPECT_EQ(answer.largest->tubeCount, 253);
}

TEST(SmallestShell, ExactCountOnOnePixelPerMillimetre) {
  // Ds 1224 with a clearance of 20 mm leaves a limit circle of 1184 mm: 805 tubes of 28 mm at 36 mm,
  // square turned. 1223 mm rounds its 591.5 mm limit radius to 592 and holds them too.
  SizeSpec spec = Spec(805);
  spec.inputs.ss = "20";
  spec.inputs.d0 = "28";
  spec.inputs.Pt = "36";
  spec.inputs.pattern = 1;
  spec.inputs.rotated = true;
  spec.mode = CountMode::Exact;
  spec.series = {"1224"};
  const SizeAnswer atBundle = SmallestShell(spec);
  ASSERT_TRUE(atBundle.shell);
  EXPECT_EQ(atBundle.shell->tubeCount, 805);
  spec.series.clear();
  const SizeAnswer smallest = SmallestShell(spec);
  ASSERT_TRUE(smallest.shell);
  EXPECT_EQ(smallest.shell->DsText, "1223");
}

TEST(SmallestShell, RefusedInputs) {
  SizeSpec spec = Spec(10);
  spec.series = {"400", "4300"};
  EXPECT_USER_ERROR(SmallestShell(spec), "壳内径不能超过 4200 mm");
  spec.series = {"400", "abc"};
  EXPECT_USER_ERROR(SmallestShell(spec), "'abc' is not a valid floating point value");
  spec.series = {"400.5"};
  spec.mode = CountMode::Exact;
  EXPECT_USER_ERROR(SmallestShell(spec), "精确计数的壳径须为 1 至 4200 mm 的整数");
}

}  // namespace
}  // namespace ruvo::design
