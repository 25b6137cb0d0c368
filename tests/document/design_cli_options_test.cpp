// ruvo-cli with design files: --save-design writes the design of the options given, --design lays it
// out again with the options beside it winning, and a broken design stops the command with its name.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "document/design_file.h"
#include "export/export_test_support.h"
#include "support/cli_runner.h"

namespace ruvo {
namespace {

using test::RunCli;
using test::ScratchFolder;
using test::WriteBytes;
using Args = std::vector<std::string>;

// Takes the first list by value and appends the second after it, so the caller's lists stay
// unchanged and the options keep their order, as in Joined(kRequest, {"--json"}).
Args Joined(Args first, const Args& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The baseline request that several tests reuse; index 1 holds the value that follows "--Ds",
// which a later test overwrites to build the same request at another diameter.
const Args kRequest = {"--Ds", "1200", "--d0", "19", "--Pt", "25", "--pass", "12", "--offset", "-0.03", "--ss", "15"};

TEST(DesignFileCli, ASavedDesignLaysOutAsItsCommandLine) {
  ScratchFolder folder;
  const std::string file = folder / "a.ruvo";
  // Saving is checked twice: the design read back must lay out as the same options with --json,
  // and saving must not change the normal output of the command.
  const test::CliRun saved = RunCli(Joined(kRequest, {"--save-design", file}));
  ASSERT_EQ(saved.status, 0) << saved.err;
  const test::CliRun direct = RunCli(Joined(kRequest, {"--json"}));
  const test::CliRun fromDesign = RunCli({"--design", file, "--json"});
  ASSERT_EQ(fromDesign.status, 0) << fromDesign.err;
  EXPECT_EQ(fromDesign.out, direct.out);
  // Without --json the saving run prints the same as the plain request, so --save-design only adds
  // the file.
  EXPECT_EQ(saved.out, RunCli(kRequest).out);

  Design expected;
  // Only the options given show up in the design and the rest keep their defaults; every value is
  // kept as its typed text except the offset, which is stored as a number.
  expected.inputs = {.Ds = "1200", .d0 = "19", .Pt = "25", .ss = "15", .pass = "12", .partitionOffset = -0.03};
  EXPECT_EQ(ReadDesignFile(file), expected);
}

TEST(DesignFileCli, OptionsBesideTheDesignWinWhereverTheyStand) {
  ScratchFolder folder;
  const std::string file = folder / "a.ruvo";
  // The saved design also carries a script scale of 20, yet its --json output below matches a
  // request that has no --scale at all.
  ASSERT_EQ(RunCli(Joined(kRequest, {"--save-design", file, "--scale", "20"})).status, 0);
  Args at1300 = kRequest;
  // Replaces "1200" after "--Ds", which gives the direct run that the overridden design must
  // match.
  at1300[1] = "1300";
  const std::string expected = RunCli(Joined(at1300, {"--json"})).out;
  EXPECT_EQ(RunCli({"--design", file, "--Ds", "1300", "--json"}).out, expected);
  // Placing the option before --design, or writing it as --Ds=1300, gives the same result, so the
  // position of an option beside the design does not matter.
  EXPECT_EQ(RunCli({"--Ds=1300", "--json", "--design", file}).out, expected);
  // Shows that the override really changes the layout, because the two checks above would also
  // pass if --Ds were ignored.
  EXPECT_NE(expected, RunCli({"--design", file, "--json"}).out);

  // The script scale comes from the design too, and a design saved from a design keeps it all.
  const std::string copy = folder / "b.ruvo";
  // No options are given beside the design, so the copy must match the source field for field.
  ASSERT_EQ(RunCli({"--design", file, "--save-design", copy}).status, 0);
  EXPECT_EQ(ReadDesignFile(copy), ReadDesignFile(file));
  EXPECT_EQ(ReadDesignFile(copy).scriptScale, "20");
}

// The tube sheet as built comes back from its design: the components, and hole numbers kept as the
// positions of those holes, so the design lays out the same sheet without the numbers.
TEST(DesignFileCli, TheTubeSheetAsBuiltComesBackFromItsDesign) {
  ScratchFolder folder;
  const std::string file = folder / "edited.ruvo";
  // Holes are named by their numbers in the unedited drilling list, and the design must keep them
  // as positions.
  const Args edited = {"--pass", "2", "--tie-rods", "auto", "--dummy-tubes", "6", "--impingement", "150,bottom",
                       "--target-tubes", "400", "--hole", "5=plugged", "--hole", "7=removed", "--hole", "9=tie-rod"};
  const test::CliRun saved = RunCli(Joined(edited, {"--save-design", file}));
  ASSERT_EQ(saved.status, 0) << saved.err;
  const test::CliRun direct = RunCli(Joined(edited, {"--json"}));
  const test::CliRun fromDesign = RunCli({"--design", file, "--json"});
  ASSERT_EQ(fromDesign.status, 0) << fromDesign.err;
  EXPECT_EQ(fromDesign.out, direct.out);
  // Confirms that the hole edits reached the output, so the equality above is not just two equal
  // unedited layouts.
  EXPECT_NE(direct.out.find("\"plugged\": 1"), std::string::npos) << direct.out;

  const Design design = ReadDesignFile(file);
  // "--tie-rods auto" is kept as count 0 and "150,bottom" is split into the nozzle size and its
  // side.
  const TubeSheetComponents expected{.tieRods = TieRodRequest{.count = 0},
                                     .dummyTubes = DummyTubeRequest{.pitches = 6},
                                     .impingement = ImpingementRequest{.nozzle = 150, .side = NozzleSide::Bottom},
                                     .targetTubes = 400};
  EXPECT_EQ(design.tubeSheet.components, expected);
  // The three --hole edits are kept in the order they were given, so the second one, 7=removed,
  // sits at index 1.
  ASSERT_EQ(design.tubeSheet.holes.size(), 3u);
  EXPECT_EQ(design.tubeSheet.holes[1].kind, HoleKind::Removed);

  // --hole beside a design numbers the unedited drilling list and comes after the design's edits; a
  // component given beside it replaces the design's.
  const std::string copy = folder / "copy.ruvo";
  ASSERT_EQ(RunCli({"--design", file, "--hole", "11=plugged", "--tie-rods", "8", "--save-design", copy}).status, 0);
  const Design more = ReadDesignFile(copy);
  ASSERT_EQ(more.tubeSheet.holes.size(), 4u);
  // The design's own three edits come first, unchanged, and the hole given beside the design is
  // appended after them.
  EXPECT_EQ(std::vector<HoleEdit>(more.tubeSheet.holes.begin(), more.tubeSheet.holes.begin() + 3), design.tubeSheet.holes);
  EXPECT_EQ(more.tubeSheet.components.tieRods, TieRodRequest{.count = 8});
  // The copy lays out exactly as the original options followed by the two added ones.
  EXPECT_EQ(RunCli({"--design", copy, "--json"}).out,
            RunCli(Joined(edited, {"--hole", "11=plugged", "--tie-rods", "8", "--json"})).out);
}

// The nozzle's outside diameter, its stream and mechanical cleaning come back from the design, and
// --nozzle-od beside a design sizes the design's plate.
TEST(DesignFileCli, TheNozzleAndCleaningComeBackFromTheirDesign) {
  ScratchFolder folder;
  const std::string file = folder / "service.ruvo";
  const Args service = {"--Ds", "1000", "--pattern", "square", "--impingement", "200", "--nozzle-od", "219.1",
                        "--nozzle-rho-v2", "800", "--nozzle-fluid", "liquid", "--mechanical-cleaning"};
  ASSERT_EQ(RunCli(Joined(service, {"--save-design", file})).status, 0);
  const TubeSheetComponents saved = ReadDesignFile(file).tubeSheet.components;
  // No side was given with --impingement 200, so the side is Top; the outside diameter is stored
  // inside the impingement request.
  EXPECT_EQ(saved.impingement, (ImpingementRequest{.nozzle = 200, .side = NozzleSide::Top, .outsideDiameter = 219.1}));
  EXPECT_EQ(saved.inlet, (InletStream{.rhoV2 = 800, .fluid = NozzleFluid::Liquid}));
  EXPECT_TRUE(saved.mechanicalCleaning);
  EXPECT_EQ(RunCli({"--design", file, "--json"}).out, RunCli(Joined(service, {"--json"})).out);

  const std::string copy = folder / "copy.ruvo";
  // --nozzle-od 230 beside the design changes only the diameter and keeps the design's nozzle of
  // 200.
  ASSERT_EQ(RunCli({"--design", file, "--nozzle-od", "230", "--save-design", copy}).status, 0);
  EXPECT_EQ(ReadDesignFile(copy).tubeSheet.components.impingement->outsideDiameter, 230);
}

TEST(DesignFileCli, AUTubeDesignComesBackWithItsBendRadiusAndSchedule) {
  ScratchFolder folder;
  const std::string file = folder / "u.ruvo";
  const Args uTube = {"--pass", "4", "--u-tube", "--bend-radius", "80", "--tube-length", "6000"};
  ASSERT_EQ(RunCli(Joined(uTube, {"--save-design", file})).status, 0);
  EXPECT_TRUE(ReadDesignFile(file).inputs.uTube);
  EXPECT_EQ(ReadDesignFile(file).inputs.bendRadius, "80");
  // --bends writes a CSV file, and each run gets its own file so the two files can be compared
  // byte for byte.
  const test::CliRun direct = RunCli(Joined(uTube, {"--json", "--bends", folder / "direct.csv"}));
  // --bends is allowed because the design asks for U-tubes.
  const test::CliRun fromDesign = RunCli({"--design", file, "--json", "--bends", folder / "design.csv"});
  ASSERT_EQ(fromDesign.status, 0) << fromDesign.err;
  // The first bend radius is 80, the radius that was saved, which shows the design's U-tube
  // settings were applied.
  EXPECT_NE(direct.out.find("\"bendRadii\": [80,"), std::string::npos) << direct.out;
  EXPECT_EQ(fromDesign.out, direct.out);
  EXPECT_EQ(test::ReadBytes(folder / "design.csv"), test::ReadBytes(folder / "direct.csv"));
}

TEST(DesignFileCli, TheDesignsSeparatorReadsItsTexts) {
  ScratchFolder folder;
  const std::string file = folder / "comma.ruvo";
  // With a comma as the separator, "1200,5" and "0,02" are valid numbers, and the design keeps
  // both the texts and the separator.
  ASSERT_EQ(RunCli({"--decimal-separator", ",", "--Ds", "1200,5", "--offset", "0,02", "--pass", "12", "--save-design",
                    file}).status, 0);
  EXPECT_EQ(ReadDesignFile(file).inputs.Ds, "1200,5");
  EXPECT_EQ(ReadDesignFile(file).decimalSeparator, ',');
  const test::CliRun run = RunCli({"--design", file, "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The design alone reproduces a run that sets the separator explicitly, so the saved separator
  // governs how the saved texts are read.
  EXPECT_EQ(run.out, RunCli({"--decimal-separator=,", "--Ds", "1200,5", "--offset", "0,02", "--pass", "12", "--json"}).out);
}

TEST(DesignFileCli, BrokenDesignsStopTheCommandNamingTheFile) {
  ScratchFolder folder;
  const std::string good = DesignText(Design{});
  // A fixed seed makes the noise file the same bytes on every run.
  std::mt19937 random(7);
  std::string noise(1000, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  // Covers a cut-off copy of a valid text, a number where a text is expected, a newer version, 20
  // MiB of spaces, and random bytes.
  const std::pair<const char*, std::string> broken[] = {
      {"truncated.ruvo", good.substr(0, 60)},
      {"number.ruvo", R"({"format": "ruvo-design", "version": 1, "inputs": {"Ds": 1200}})"},
      {"newer.ruvo", R"({"format": "ruvo-design", "version": 99})"},
      {"spaces.ruvo", std::string(20 * 1024 * 1024, ' ')},
      {"noise.ruvo", noise},
  };
  for (const auto& [name, bytes] : broken) {
    const std::string file = folder / name;
    WriteBytes(file, bytes);
    // Both the default command and the "best" command must refuse the file in the same way.
    for (const Args& args : {Args{"--design", file, "--json"}, Args{"best", "--design", file}}) {
      const test::CliRun run = RunCli(args);
      EXPECT_EQ(run.status, 2) << name;
      EXPECT_EQ(run.out, "") << name;
      // rfind(prefix, 0) == 0 is a check that stderr begins with the message naming the file; what
      // follows the colon differs from case to case.
      EXPECT_EQ(run.err.rfind("无法打开设计文件 \"" + file + "\"：", 0), 0u) << run.err;
    }
  }
}

TEST(DesignFileCli, ADesignThatCannotBeMadeIsNotWritten) {
  ScratchFolder folder;
  const std::string file = folder / "a.ruvo";
  // Because "abc" is not a number, the request fails before any design exists, and the empty
  // folder shows that no file was created.
  const test::CliRun run = RunCli({"--offset", "abc", "--save-design", file});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "'abc' is not a valid floating point value.\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{});
}

TEST(DesignFileCli, TheDesignAidsReadDesignsButWriteNone) {
  ScratchFolder folder;
  const std::string file = folder / "a.ruvo";
  ASSERT_EQ(RunCli(Joined(kRequest, {"--save-design", file})).status, 0);
  // The subcommand must come first, so here the baseline options are appended after "best --json".
  EXPECT_EQ(RunCli({"best", "--design", file, "--json"}).out, RunCli(Joined({"best", "--json"}, kRequest)).out);
  const test::CliRun refused = RunCli({"table", "--Ds-list", "800", "--save-design", file});
  EXPECT_EQ(refused.status, 2);
  // The table command reads a list of diameters, and it rejects --save-design as an option it does
  // not have.
  EXPECT_NE(refused.err.find("--save-design is not an option of ruvo-cli table"), std::string::npos) << refused.err;
}

}  // namespace
}  // namespace ruvo
