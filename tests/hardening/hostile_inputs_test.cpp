// Hostile inputs and hostile outputs of ruvo-cli: each gives a layout, or its message and exit status
// 2 (3 when no tube fits a script). Never a crash, a hang, a death by signal, a sanitizer report or a
// file that was not asked for. The binary runs as a child process in an empty folder with an alarm, so
// a hang fails the case instead of the whole test run.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/check_notes.h"
#include "support/scratch_folder.h"
#include "support/small_tmpfs.h"

namespace {

namespace fs = std::filesystem;
using ruvo::test::SmallTmpfs;

// Far above the slowest case under the sanitizers (a refused million-tube field): only a hang trips it.
constexpr unsigned kHangSeconds = 60;

struct ChildRun {
  bool exited = false;  // false: killed by a signal (a crash, an abort, the alarm)
  int status = 0;       // exit status, or the signal
  std::string out;
  std::string err;
  std::map<std::string, std::string> filesLeft;  // name and bytes, in the folder the child ran in
};

using Files = std::map<std::string, std::string>;

// The bytes of a regular file; a pipe or a device is named, not read (reading would wait or not end).
std::string ReadFile(const fs::path& path) {
  if (!fs::is_regular_file(path)) return "<not a regular file>";
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How the child starts, beyond its arguments.
struct ChildSetup {
  Files filesBefore = {};
  // Standard output: a file beside the folder (read into ChildRun::out), or this path, or closed, or
  // this descriptor.
  std::string stdoutPath = {};
  bool stdoutClosed = false;
  int stdoutFd = -1;
  rlim_t fileSizeLimit = RLIM_INFINITY;
  rlim_t addressSpaceLimit = RLIM_INFINITY;  // ulimit -v
  // Run in the test with the child's folder before it starts, and while it runs.
  std::function<void(const fs::path&)> prepare = {};
  std::function<void()> whileRunning = {};
  // NAME=VALUE, over the test's own environment.
  std::vector<std::string> environment = {};
};

// Runs ruvo-cli with `args` in a fresh folder; stdout (unless the setup says otherwise) and stderr go
// to files beside it. SIGPIPE and SIGXFSZ start at their default actions, which end a process.
ChildRun RunCliProcess(const std::vector<std::string>& args, const ChildSetup& setup) {
  // A parameterised test's name holds a '/': a folder named after it would leave its parent behind.
  std::optional<ruvo::test::ScratchFolder> scratch(std::in_place);
  const fs::path base = scratch->path();
  const fs::path folder = base / "work";
  fs::create_directory(folder);
  for (const auto& [name, bytes] : setup.filesBefore) std::ofstream(folder / name, std::ios::binary) << bytes;
  if (setup.prepare) setup.prepare(folder);
  const std::string outPath = setup.stdoutPath.empty() ? (base / "stdout").string() : setup.stdoutPath;
  const std::string errPath = (base / "stderr").string();

  std::vector<char*> argv;
  std::string program = RUVO_CLI_PATH;
  argv.push_back(program.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Made before the fork: the child calls only async-signal-safe functions.
  std::vector<std::string> variables = setup.environment;
  for (char** v = environ; *v != nullptr; ++v) {
    const std::string_view variable(*v);
    const std::string_view name = variable.substr(0, variable.find('=') + 1);
    const auto named = [&](const std::string& given) { return given.substr(0, given.find('=') + 1) == name; };
    if (std::none_of(setup.environment.begin(), setup.environment.end(), named)) variables.emplace_back(variable);
  }
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    // The child: only async-signal-safe calls until exec.
    const int errFile = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (errFile < 0 || dup2(errFile, 2) < 0) _exit(126);
    if (setup.stdoutClosed) {
      close(1);
    } else if (setup.stdoutFd >= 0) {
      if (dup2(setup.stdoutFd, 1) < 0) _exit(126);
    } else {
      const int outFile = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (outFile < 0 || dup2(outFile, 1) < 0) _exit(126);
    }
    if (chdir(folder.c_str()) != 0) _exit(126);
    const rlimit limit{setup.fileSizeLimit, setup.fileSizeLimit};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    const rlimit memory{setup.addressSpaceLimit, setup.addressSpaceLimit};
    if (setrlimit(RLIMIT_AS, &memory) != 0) _exit(126);
    signal(SIGPIPE, SIG_DFL);
    signal(SIGXFSZ, SIG_DFL);
    alarm(kHangSeconds);  // survives exec; SIGALRM ends the child
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  if (setup.whileRunning) setup.whileRunning();
  ChildRun run;
  int wstatus = 0;
  EXPECT_EQ(waitpid(pid, &wstatus, 0), pid);
  run.exited = WIFEXITED(wstatus);
  run.status = run.exited ? WEXITSTATUS(wstatus) : WTERMSIG(wstatus);
  if (setup.stdoutPath.empty()) run.out = ReadFile(outPath);
  run.err = ReadFile(errPath);
  for (const auto& entry : fs::directory_iterator(folder)) {
    run.filesLeft[entry.path().filename()] = ReadFile(entry.path());
  }
  scratch.reset();
  EXPECT_FALSE(fs::exists(base)) << "left behind: " << base;
  return run;
}

ChildRun RunCliProcess(const std::vector<std::string>& args, const Files& filesBefore = {}) {
  ChildSetup setup;
  setup.filesBefore = filesBefore;
  return RunCliProcess(args, setup);
}

struct HostileCase {
  const char* what;
  std::vector<std::string> args;
  int exitStatus;       // 0: a layout; 2: refused; 3: a layout, but no script written as no tube fits
  std::string message;  // for 2 and 3: the start of stderr; empty: any message
  std::vector<std::string> filesAsked = {};  // files the command line asks for (a script)
};

// Names the case in gtest's output instead of dumping its bytes.
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.what; }

std::string Conversion(const std::string& text) { return "'" + text + "' is not a valid floating point value.\n"; }

const std::string kNonPositive = "壳径、管外径和管心距必须大于 0.\n";
const std::string kTooMany = "布管数超过上限 1000000.\n";
const std::string kOutOfRange = "坐标超出范围.\n";
const std::string kScaleOutOfRange = "比例应为 0.001 到 1000000 之间的数.\n";
const std::string kNoTubeScript = "ruvo-cli: no tube fits the layout, so no script was written to out.scr\n";

const std::vector<HostileCase>& Cases() {
  static const std::vector<HostileCase> cases = {
      // Number texts.
      {"empty shell", {"--Ds", ""}, 2, Conversion("")},
      {"blanks only", {"--Pt", "   "}, 2, Conversion("   ")},
      {"tab before a number", {"--d0", "\t25"}, 2, Conversion("\t25")},
      {"thousands separator", {"--Ds", "1,000"}, 2, Conversion("1,000")},
      {"beyond double", {"--Ds", "1e400"}, 2, Conversion("1e400")},
      {"minus zero", {"--Ds", "-0"}, 2, kNonPositive},
      {"nan", {"--Pt", "nan"}, 2, Conversion("nan")},
      {"inf", {"--d0", "inf"}, 2, Conversion("inf")},
      {"hex", {"--Ds", "0x10"}, 2, Conversion("0x10")},
      {"text as a clearance", {"--ss", "mm"}, 2, Conversion("mm")},
      {"control characters only as a clearance", {"--bs", "\t\r\n"}, 0, ""},
      {"shell just above the limit", {"--Ds", "4200.000001"}, 2, "壳内径不能超过 4200 mm\n"},
      {"negative pitch", {"--Pt", "-32"}, 2, kNonPositive},
      {"denormal tube", {"--d0", "4e-320"}, 0, ""},
      // Pass texts.
      {"text in the pass box", {"--pass", "四管程"}, 2, "'四管程' is not a valid integer value.\n"},
      {"pass text of 11 digits, first 10 within int", {"--pass", "12345678901"}, 0, ""},
      {"pass text of 11 digits beyond int", {"--pass", "99999999999"}, 2,
       "'9999999999' is not a valid integer value.\n"},
      {"only hyphens", {"--pass", "----"}, 2, "'' is not a valid integer value.\n"},
      {"negative pass code", {"--pass", "-12"}, 0, ""},
      // Surfaces.
      {"surface 0x0", {"--surface", "0x0"}, 0, ""},
      {"surface 1x1", {"--surface", "1x1"}, 0, ""},
      {"large surface", {"--surface", "100000x100000"}, 0, ""},
      {"surface as large as int allows", {"--surface", "2147483647x2147483647"}, 2, kOutOfRange},
      {"surface beyond int", {"--surface", "2147483648x10"}, 2, "ruvo-cli: invalid value for --surface"},
      {"negative surface", {"--surface", "-5x10"}, 2, "ruvo-cli: invalid value for --surface"},
      // Geometry at the edges.
      {"offset 1e300 on twelve passes", {"--pass", "12", "--offset", "1e300"}, 0, ""},
      {"offset -1e300 on twelve passes", {"--pass", "12", "--offset", "-1e300"}, 0, ""},
      {"shell clearance larger than the shell", {"--ss", "900"}, 0, ""},
      {"shell clearance of 1e300", {"--ss", "1e300"}, 2, kOutOfRange},
      {"partition clearance larger than the shell", {"--pass", "4", "--bs", "5000"}, 0, ""},
      {"partition clearance near the top of double", {"--pass", "8-2", "--bs", "1e308"}, 2, kOutOfRange},
      {"pitch smaller than the tube", {"--Pt", "10"}, 0, ""},
      {"pitch far smaller than the tube", {"--Pt", "0.001"}, 2, kTooMany},
      {"smallest pitch", {"--Pt", "4.9e-324", "--pattern", "square"}, 2, kTooMany},
      {"tiny shell", {"--Ds", "1e-300"}, 2, kOutOfRange},
      {"huge tube", {"--d0", "1e300"}, 2, kOutOfRange},
      {"largest field the engine holds", {"--Ds", "4200", "--d0", "1", "--Pt", "4.4"}, 0, ""},
      // Command lines.
      {"unknown option", {"--tubes", "12"}, 2, "ruvo-cli: unknown option: --tubes\n"},
      {"missing value", {"--Ds"}, 2, "ruvo-cli: option --Ds needs a value\n"},
      {"flag with a value", {"--rotated=yes"}, 2, "ruvo-cli: option --rotated takes no value\n"},
      {"empty argument", {""}, 2, "ruvo-cli: unknown option: \n"},
      {"separator of two characters", {"--decimal-separator", ".."}, 2, "ruvo-cli: "},
      {"head type far out of range", {"--head", "-2147483648"}, 0, ""},
      {"pattern far out of range", {"--pattern", "2147483647", "--rotated"}, 0, ""},
      // Outputs.
      {"script asked for", {"--scr", "out.scr"}, 0, "", {"out.scr"}},
      {"script of a refused layout", {"--scr", "out.scr", "--Ds", "abc"}, 2, Conversion("abc")},
      {"script at a scale that is text", {"--scr", "out.scr", "--scale", "abc"}, 2, Conversion("abc")},
      {"script at scale zero", {"--scr", "out.scr", "--scale", "0"}, 2, "比例不能为 0.\n"},
      {"script at scale minus zero", {"--scr", "out.scr", "--scale", "-0"}, 2, "比例不能为 0.\n"},
      // The scale's rule is a design file's too: refused before the layout, with or without a script.
      {"script at the smallest scale", {"--scr", "out.scr", "--scale", "4.9e-324"}, 2, kScaleOutOfRange},
      {"script at a scale that takes coordinates beyond double", {"--scr", "out.scr", "--scale", "1e-308"}, 2,
       kScaleOutOfRange},
      {"script at a negative scale", {"--scr", "out.scr", "--scale", "-1"}, 2, kScaleOutOfRange},
      {"scale beyond its range without a script", {"--scale", "1e7"}, 2, kScaleOutOfRange},
      {"script of a layout without tubes", {"--scr", "out.scr", "--ss", "900"}, 3, kNoTubeScript},
      {"script of a shell too small for a tube", {"--Ds", "40", "--scr", "out.scr"}, 3, kNoTubeScript},
      {"no tube and scale zero", {"--Ds", "40", "--scale", "0", "--scr", "out.scr"}, 2, "比例不能为 0.\n"},
      {"no tube and a scale that is text", {"--Ds", "40", "--scale", "x", "--scr", "out.scr"}, 2, Conversion("x")},
      {"script into a missing folder", {"--scr", "no/such/out.scr"}, 2,
       "ruvo-cli: cannot write the script to no/such/out.scr: File not found.\n"},
      {"script with an empty name", {"--scr", ""}, 2, "ruvo-cli: cannot write the script to : File not found.\n"},
      {"script onto a folder", {"--scr", "."}, 2, ""},
      {"trace into a missing folder", {"--trace", "no/such/trace.txt"}, 2, "ruvo-cli: cannot write the trace"},
  };
  return cases;
}

class HostileInput : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileInput, GivesALayoutOrItsMessageAndTouchesNoFile) {
  const HostileCase& c = GetParam();
  const ChildRun run = RunCliProcess(c.args);
  ASSERT_TRUE(run.exited) << "ruvo-cli was killed by signal " << run.status
                          << (run.status == SIGALRM ? " (a hang)" : "") << "\nstderr:\n" << run.err;
  EXPECT_EQ(run.status, c.exitStatus) << "stderr:\n" << run.err;
  if (c.exitStatus == 2) {
    EXPECT_TRUE(run.out.empty()) << run.out;
  } else {
    EXPECT_NE(run.out.find("布管数:"), std::string::npos) << "no legend in:\n" << run.out;
  }
  if (c.exitStatus == 0) {
    EXPECT_TRUE(ruvo::test::WithoutCheckNotes(run.err).empty()) << run.err;
  } else {
    EXPECT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.substr(0, c.message.size()), c.message);
  }
  for (const auto& [name, bytes] : run.filesLeft) {
    const bool asked = std::find(c.filesAsked.begin(), c.filesAsked.end(), name) != c.filesAsked.end();
    EXPECT_TRUE(asked) << "left behind: " << name;
    if (asked) {
      EXPECT_EQ(bytes.rfind("osmode 16399\r\n_circle ", 0), 0u) << name;
    }
  }
  EXPECT_EQ(run.filesLeft.size(), c.filesAsked.size());
}

std::string CaseName(const ::testing::TestParamInfo<HostileCase>& info) {
  std::string name;
  for (const char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cli, HostileInput, ::testing::ValuesIn(Cases()), CaseName);

// A script the user already has is replaced only by a complete new one: a refused or empty layout,
// a bad scale or an unusable name leaves it byte for byte.
TEST(HostileInputOverAnEarlierScript, IsReplacedWholeOrLeftAsItWas) {
  const std::string earlier = "osmode 16399\r\n_circle 1,1,0.00 1\r\n";
  const struct {
    std::vector<std::string> args;
    bool replaced;
    int status;
  } cases[] = {
      {{"--scr", "out.scr"}, true, 0},
      {{"--scr", "out.scr", "--Ds", "4200.5"}, false, 2},
      {{"--scr", "out.scr", "--Pt", "0.001"}, false, 2},
      {{"--scr", "out.scr", "--ss", "1e300"}, false, 2},
      {{"--scr", "out.scr", "--ss", "900"}, false, 3},  // no tube fits: said, and told by the status
      {{"--scr", "out.scr", "--Ds", "40"}, false, 3},
      {{"--scr", "out.scr", "--scale", "0"}, false, 2},
      {{"--scr", "out.scr", "--scale", "1,5"}, false, 2},
      {{"--scr", "out.scr", "--scale", "4.9e-324"}, false, 2},
      {{"--scr", "out.scr", "--surface", "1x1x1"}, false, 2},
  };
  for (const auto& c : cases) {
    const ChildRun run = RunCliProcess(c.args, {{"out.scr", earlier}});
    ASSERT_TRUE(run.exited) << c.args.back() << ": killed by signal " << run.status;
    ASSERT_EQ(run.filesLeft.size(), 1u) << c.args.back();
    EXPECT_EQ(run.status, c.status) << c.args.back() << ": " << run.err;
    const std::string& now = run.filesLeft.at("out.scr");
    if (c.replaced) {
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_NE(now, earlier);
      EXPECT_EQ(now.substr(now.size() - 2), "\r\n");
    } else {
      EXPECT_EQ(now, earlier) << c.args.back();
    }
  }
}

// A design file of this program's format and version with `members` after them.
std::string DesignWith(const std::string& members, int version = 3) {
  return "{\"format\": \"ruvo-design\", \"version\": " + std::to_string(version) + ", " + members + "}";
}

// A GB 151 data folder "data" in the child's folder, its gb151.json made by `make`.
std::function<void(const fs::path&)> DataFolder(std::function<void(const fs::path&)> make) {
  return [make](const fs::path& folder) {
    fs::create_directory(folder / "data");
    make(folder / "data" / "gb151.json");
  };
}
std::function<void(const fs::path&)> DataFile(const std::string& bytes) {
  return DataFolder([bytes](const fs::path& file) { std::ofstream(file, std::ios::binary) << bytes; });
}

// Every file ruvo-cli refuses to read or fails to write is named in its message, with the key or the
// place of a fault inside it; status 2, no output, nothing left behind. A design file's value is
// refused as the file's when the layout cannot take it, unless an option replaces it.
TEST(HostileFiles, AreNamedInTheirMessages) {
  const std::string design = "无法打开设计文件 \"d.ruvo\"：";
  const std::string data = "GB 151 数据文件 data/gb151.json 有误：";
  const std::vector<std::string> withData = {"RUVO_DATA_DIR=data"};
  const auto designOf = [](const std::string& text) { return ChildSetup{.filesBefore = {{"d.ruvo", text}}}; };
  const std::string pitches = "tubeSheet.dummyTubes.pitches 应为 0（按标准）或 4 到 6 的整数";
  const std::string scale = "scriptScale 应为 0.001 到 1000000 之间的数（比例 1 : N 的 N）";
  const struct {
    const char* what;
    std::vector<std::string> args;
    ChildSetup setup;
    std::string err;
  } cases[] = {
      // The inputs of a design file, read when the layout takes them.
      {"shell too large", {"--design", "d.ruvo"}, designOf(DesignWith(R"("inputs": {"Ds": "5000"})")),
       design + "inputs.Ds：壳内径不能超过 4200 mm.\n"},
      {"NaN shell", {"--design", "d.ruvo"}, designOf(DesignWith(R"("inputs": {"Ds": "NaN"})")),
       design + "inputs.Ds：“NaN”不是有效的数.\n"},
      {"NUL in the pitch", {"--design", "d.ruvo"}, designOf(DesignWith(R"("inputs": {"Pt": "3\u00002"})")),
       design + "inputs.Pt：“3\\u00002”不是有效的数.\n"},
      {"text as the pass", {"--design", "d.ruvo"}, designOf(DesignWith(R"("inputs": {"pass": "四"})")),
       design + "inputs.pass：“四”不是有效的整数.\n"},
      {"negative tube length", {"--design", "d.ruvo"}, designOf(DesignWith(R"("inputs": {"tubeLength": "-1"})")),
       design + "inputs.tubeLength：管长不能为负.\n"},
      {"the second of two bad inputs given by an option",
       {"--design", "d.ruvo", "--Pt", "x"},
       designOf(DesignWith(R"("inputs": {"Pt": "32", "d0": "y"})")),
       "'x' is not a valid floating point value.\n"},
      // The design reader's own refusals.
      {"NUL in an unknown key", {"--design", "d.ruvo"}, designOf(DesignWith(R"("inputs": {"a\u0000b": 1})")),
       design + "未知的键 inputs.a\\u0000b.\n"},
      {"dummy tubes every pitch", {"--design", "d.ruvo"},
       designOf(DesignWith(R"("tubeSheet": {"dummyTubes": {"pitches": 1}})")), design + pitches + ".\n"},
      {"dummy tubes every 3 pitches", {"--design", "d.ruvo"},
       designOf(DesignWith(R"("tubeSheet": {"dummyTubes": {"pitches": 3}})")), design + pitches + ".\n"},
      {"dummy tubes every 1e9 pitches", {"--design", "d.ruvo"},
       designOf(DesignWith(R"("tubeSheet": {"dummyTubes": {"pitches": 1000000000}})")), design + pitches + ".\n"},
      {"scale 0", {"--design", "d.ruvo"}, designOf(DesignWith(R"("scriptScale": "0")")), design + scale + ".\n"},
      {"scale -1", {"--design", "d.ruvo"}, designOf(DesignWith(R"("scriptScale": "-1")")), design + scale + ".\n"},
      {"scale 1e-300", {"--design", "d.ruvo"}, designOf(DesignWith(R"("scriptScale": "1e-300")")),
       design + scale + ".\n"},
      {"a version 2 key in a version 1 file", {"--design", "d.ruvo"},
       designOf(DesignWith(R"("inputs": {"exactLimit": true})", 1)),
       design + "inputs.exactLimit 属于格式版本 2，而文件是版本 1.\n"},
      {"a digit as the separator", {"--design", "d.ruvo"}, designOf(DesignWith(R"("decimalSeparator": "1")")),
       design + "decimalSeparator 应为“.”或“,”.\n"},
      // Outputs that cannot be written.
      {"design to a full device", {"--save-design", "/dev/full"}, {},
       "无法保存设计文件 \"/dev/full\"：Disk full.\n"},
      {"script to a full device", {"--scr", "/dev/full"}, {},
       "ruvo-cli: cannot write the script to /dev/full: Disk full.\n"},
      {"DXF to a full device", {"--dxf", "/dev/full"}, {},
       "ruvo-cli: cannot write the DXF drawing to /dev/full: Disk full.\n"},
      {"drilling list to a full device", {"--csv", "/dev/full"}, {},
       "ruvo-cli: cannot write the drilling list to /dev/full: Disk full.\n"},
      {"bend schedule to a full device", {"--u-tube", "--pass", "2", "--bends", "/dev/full"}, {},
       "ruvo-cli: cannot write the bend schedule to /dev/full: Disk full.\n"},
      {"baffle drawing to a full device", {"--baffle-dxf", "/dev/full"}, {},
       "ruvo-cli: cannot write the baffle drawing to /dev/full: Disk full.\n"},
      {"baffle drilling list to a full device", {"--baffle-csv", "/dev/full"}, {},
       "ruvo-cli: cannot write the baffle drilling list to /dev/full: Disk full.\n"},
      // The GB 151 data file that RUVO_DATA_DIR names.
      {"data file a folder", {},
       {.prepare = DataFolder([](const fs::path& f) { fs::create_directory(f); }), .environment = withData},
       data + "不是普通文件.\n"},
      {"data file a pipe", {},
       {.prepare = DataFolder([](const fs::path& f) { mkfifo(f.c_str(), 0600); }), .environment = withData},
       data + "不是普通文件.\n"},
      {"data file /dev/zero", {},
       {.prepare = DataFolder([](const fs::path& f) { fs::create_symlink("/dev/zero", f); }), .environment = withData},
       data + "不是普通文件.\n"},
      {"data folder /dev/zero", {}, {.environment = {"RUVO_DATA_DIR=/dev/zero"}},
       "RUVO_DATA_DIR 所指的 /dev/zero 不是文件夹.\n"},
      {"data folder missing", {}, {.environment = withData}, "找不到 GB 151 数据文件 data/gb151.json.\n"},
      {"data file with a syntax error", {}, {.prepare = DataFile("{\n  \"format\" 1\n}"), .environment = withData},
       data + "第 2 行第 12 列：不是有效的 JSON.\n"},
      {"data file with a key twice", {},
       {.prepare = DataFile(R"({"format": "ruvo-gb151", "format": "x"})"), .environment = withData},
       data + "键 format 出现了两次.\n"},
      {"data file with a number beyond double", {}, {.prepare = DataFile(R"({"format": 1e400})"), .environment = withData},
       data + "数超出范围.\n"},
      {"data file of 2 MiB of blanks", {}, {.prepare = DataFile(std::string(2 << 20, ' ')), .environment = withData},
       data + "文件超过 1 MiB.\n"},
  };
  for (const auto& c : cases) {
    const ChildRun run = RunCliProcess(c.args, c.setup);
    ASSERT_TRUE(run.exited) << c.what << ": killed by signal " << run.status;
    EXPECT_EQ(run.status, 2) << c.what;
    EXPECT_EQ(run.err, c.err) << c.what;
    EXPECT_EQ(run.out, "") << c.what;
  }
  // An option replaces the design's value: the layout is made.
  const ChildRun replaced =
      RunCliProcess({"--design", "d.ruvo", "--Ds=900"}, designOf(DesignWith(R"("inputs": {"Ds": "NaN"})")));
  EXPECT_EQ(replaced.status, 0) << replaced.err;
}

// A descriptor that is open for writing and that nobody reads: a pipe whose reading end is closed.
int PipeWithoutAReader() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return -1;
  close(ends[0]);
  return ends[1];
}

// Every output that cannot be written is reported on stderr with exit status 2. Neither SIGPIPE nor
// SIGXFSZ ends the process, a pipe without a reader is not waited for, and an earlier file is left as
// it was with nothing beside it.
TEST(CliOutputFailure, IsReportedWithStatusTwo) {
  const std::string earlier = "the user's earlier file\r\n";
  const std::string standardOutput = "ruvo-cli: cannot write to standard output: ";
  const int noReader = PipeWithoutAReader();
  ASSERT_GE(noReader, 0);
  auto withFifo = [](const fs::path& folder) { ASSERT_EQ(mkfifo((folder / "p").c_str(), 0600), 0); };
  const std::string fifo = "<not a regular file>";

  const struct {
    const char* what;
    std::vector<std::string> args;
    ChildSetup setup;
    std::string err;
    Files filesAfter;
  } cases[] = {
      {"summary to a full device", {"--json"}, {.stdoutPath = "/dev/full"}, standardOutput + "Disk full.\n", {}},
      {"usage to a full device", {"--help"}, {.stdoutPath = "/dev/full"}, standardOutput + "Disk full.\n", {}},
      {"legend to a closed stream", {}, {.stdoutClosed = true}, standardOutput + "Not open for writing.\n", {}},
      {"summary to a pipe nobody reads", {"--json"}, {.stdoutFd = noReader}, standardOutput + "I/O error 32 (Broken pipe).\n", {}},
      {"script beyond the file-size limit",
       {"--scr", "out.scr"},
       {.filesBefore = {{"out.scr", earlier}}, .fileSizeLimit = 4096},
       "ruvo-cli: cannot write the script to out.scr: I/O error 27 (File too large).\n",
       {{"out.scr", earlier}}},
      {"trace beyond the file-size limit",
       {"--trace", "t.txt"},
       {.filesBefore = {{"t.txt", earlier}}, .fileSizeLimit = 4096},
       "ruvo-cli: cannot write the trace to t.txt: I/O error 27 (File too large).\n",
       {{"t.txt", earlier}}},
      {"script to a pipe nobody reads",
       {"--scr", "p"},
       {.prepare = withFifo},
       "ruvo-cli: cannot write the script to p: No program is reading the pipe.\n",
       {{"p", fifo}}},
      {"trace to a pipe nobody reads",
       {"--trace", "p"},
       {.prepare = withFifo},
       "ruvo-cli: cannot write the trace to p: No program is reading the pipe.\n",
       {{"p", fifo}}},
  };
  for (const auto& c : cases) {
    const ChildRun run = RunCliProcess(c.args, c.setup);
    ASSERT_TRUE(run.exited) << c.what << ": killed by signal " << run.status;
    EXPECT_EQ(run.status, 2) << c.what;
    EXPECT_EQ(run.err, c.err) << c.what;
    EXPECT_EQ(run.filesLeft, c.filesAfter) << c.what;
  }
  close(noReader);
}

// The reader of the script's pipe goes away after the first bytes: the export fails with EPIPE's
// message instead of ending by SIGPIPE.
TEST(CliOutputFailure, ReaderLeavingThePipeEarly) {
  int reader = -1;
  ChildSetup setup;
  setup.prepare = [&](const fs::path& folder) {
    ASSERT_EQ(mkfifo((folder / "p").c_str(), 0600), 0);
    // Kept from the child by O_CLOEXEC, so that this is the only reader.
    reader = open((folder / "p").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  };
  setup.whileRunning = [&] {
    char buffer[4096];
    for (unsigned tries = 0; tries < kHangSeconds * 100; ++tries) {
      if (read(reader, buffer, sizeof buffer) > 0) break;
      usleep(10000);
    }
    close(reader);
  };
  // A script far larger than the pipe's buffer, so the writer is still writing when the reader goes.
  const ChildRun run = RunCliProcess({"--Ds", "4200", "--scr", "p"}, setup);
  ASSERT_TRUE(run.exited) << "killed by signal " << run.status;
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "ruvo-cli: cannot write the script to p: I/O error 32 (Broken pipe).\n");
}

// Standard output, the script and the trace on a disk that is full: each says so with status 2, and
// an earlier script or trace keeps every byte.
TEST(CliOutputFailure, FullDisk) {
  const SmallTmpfs disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.why();
  const std::string earlier = "the user's earlier file\r\n";
  std::ofstream(disk / "out.scr", std::ios::binary) << earlier;
  std::ofstream(disk / "trace.txt", std::ios::binary) << earlier;
  disk.Fill();

  const struct {
    std::vector<std::string> args;
    std::string stdoutPath;
    std::string err;
  } cases[] = {
      {{"--json"}, disk / "summary.json", "ruvo-cli: cannot write to standard output: Disk full.\n"},
      {{"--scr", disk / "out.scr"}, "", "ruvo-cli: cannot write the script to " + disk / "out.scr" + ": Disk full.\n"},
      {{"--trace", disk / "trace.txt"}, "", "ruvo-cli: cannot write the trace to " + disk / "trace.txt" + ": Disk full.\n"},
  };
  for (const auto& c : cases) {
    ChildSetup setup;
    setup.stdoutPath = c.stdoutPath;
    const ChildRun run = RunCliProcess(c.args, setup);
    ASSERT_TRUE(run.exited) << c.args[0] << ": killed by signal " << run.status;
    EXPECT_EQ(run.status, 2) << c.args[0];
    EXPECT_EQ(run.err, c.err);
  }
  EXPECT_EQ(ReadFile(disk / "out.scr"), earlier);
  EXPECT_EQ(ReadFile(disk / "trace.txt"), earlier);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(disk.path())) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"filler", "out.scr", "summary.json", "trace.txt"}));
}

// A device as the series file, under a 1 GB memory limit (ulimit -v): refused by name before a byte
// is read, so nothing grows; status 2, no abort.
TEST(CliInputLimits, SeriesFileFromADeviceUnderAMemoryLimit) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#endif
  ChildSetup setup;
  setup.addressSpaceLimit = rlim_t{1} << 30;
  const ChildRun run = RunCliProcess({"size", "--tubes", "90", "--series-file", "/dev/zero"}, setup);
  ASSERT_TRUE(run.exited) << "killed by signal " << run.status;
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "cannot read the series file /dev/zero: not a regular file.\n");
}

// The kernel's files are never opened for writing: the test's own name stays, whoever runs it.
TEST(CliKernelFiles, AreRefusedUnopened) {
  const std::string comm = "/proc/" + std::to_string(getpid()) + "/comm";
  const std::string name = ReadFile(comm);
  ASSERT_FALSE(name.empty());
  const std::pair<const char*, const char*> outputs[] = {
      {"--csv", "drilling list"}, {"--dxf", "DXF drawing"}, {"--scr", "script"}};
  for (const auto& [option, output] : outputs) {
    const ChildRun run = RunCliProcess({option, comm});
    ASSERT_TRUE(run.exited) << option << ": killed by signal " << run.status;
    EXPECT_EQ(run.status, 2) << option;
    EXPECT_EQ(run.err, std::string("ruvo-cli: cannot write the ") + output + " to " + comm +
                           ": Refused: a file of the kernel (/proc, /sys), not a drawing's.\n")
        << option;
  }
  EXPECT_EQ(ReadFile(comm), name);
  // Devices are written as before.
  const ChildRun null = RunCliProcess({"--csv", "/dev/null", "--dxf", "/dev/stdout"});
  EXPECT_EQ(null.status, 0) << null.err;
  EXPECT_NE(null.out.find("SECTION"), std::string::npos);
}

}  // namespace
