// The open dialog's file list at its largest. A directory of 10,000 pictures
// is listed into the list and sorted by name and by date (the table keeps its
// limit of 64 KB of records: it fills up, the rest is left out and the user
// warned); a directory of 3,000 fits whole; and a keyword search walks a tree
// of 10,000 pictures in 100 folders, asking the host for every file's
// keywords and listing the quarter that match. Each figure is printed as a
// share of the one-second budget and beside find (with sort) over the same
// files, measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "filedlg/file_list.h"
#include "filedlg/file_table.h"
#include "filedlg/keyword_search.h"
#include "filedlg/opendlg_state.h"
#include "filedlg/text_bounds.h"
#include "pnvmem40.h"
#include "testsupport.h"
#include "testsupport_user.h"
#include "uikit.h"
#include "win16.h"

namespace {

using pnv::utl::filedlg::OpenDialogState;

constexpr int kFlatFiles = 10000;
constexpr int kFittingFiles = 3000;
constexpr int kTreeFolders = 100;
constexpr int kFilesPerFolder = 100;
constexpr double kBudget = 1.0;  // seconds

std::filesystem::path g_drive_c;
std::filesystem::path g_drive_d;  // the tree has a drive to itself
HWND g_dialog = 0;
OpenDialogState* g_state = nullptr;
DWORD g_keyword_requests = 0;

std::string number(int i) {
  char text[16];
  std::snprintf(text, sizeof text, "%05d", i);
  return text;
}

void make_files(const std::filesystem::path& drive, const std::string& folder, int count, int first) {
  const std::filesystem::path dir = drive / folder;
  std::filesystem::create_directories(dir);
  for (int i = 0; i < count; ++i) {
    const std::filesystem::path file = dir / ("p" + number(first + i) + ".bmp");
    std::ofstream(file) << i;
    // Times scrambled against the names, so that the date order differs.
    const auto when = std::chrono::sys_seconds(std::chrono::seconds(1600000000 + (i * 7919) % 100000));
    std::filesystem::last_write_time(file, std::chrono::file_clock::from_sys(when));
  }
}

// The host's keywords: a quarter of the pictures are blue.
UINT CALLBACK host_hook(HWND, UINT message, WPARAM, LPARAM lparam) {
  if (message != OPEDLG_HOST_KEYWORDS) return 0;
  ++g_keyword_requests;
  auto* request = reinterpret_cast<OPEDLGKEYWORDS*>(lparam);
  const char* name = std::strrchr(request->lpszFile, '\\');  // "\P01234.BMP"
  const int n = name != nullptr ? std::atoi(name + 2) : 0;
  std::strcpy(request->lpszKeywords, n % 4 == 0 ? "sky, blue" : "red");
  return 1;
}

INT16 quiet_box(void*, HWND, LPCSTR, LPCSTR, UINT) { return IDOK; }

// The controls of the open dialog the list works with, in a plain window.
HWND make_dialog() {
  const HWND dialog = CreateWindow("Static", "", WS_POPUP, 0, 0, 560, 400, 0, 0, 0, nullptr);
  const auto child = [&](const char* cls, DWORD style, int x, int w, int h, int id) {
    CreateWindow(cls, "", WS_CHILD | WS_VISIBLE | style, x, 20, w, h, dialog, static_cast<HMENU>(id), 0, nullptr);
  };
  child("ListBox", LBS_HASSTRINGS | WS_VSCROLL, 10, 200, 200, OPEDLG_ID_FILES);
  child("ListBox", LBS_HASSTRINGS | WS_VSCROLL, 220, 200, 200, lst2);
  child("ComboBox", CBS_DROPDOWNLIST | CBS_HASSTRINGS, 430, 100, 100, OPEDLG_ID_SORT);
  child("ComboBox", CBS_DROPDOWNLIST | CBS_HASSTRINGS, 430, 100, 100, cmb2);
  for (const char* text : {"Name", "Date"})
    SendDlgItemMessage(dialog, OPEDLG_ID_SORT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  SendDlgItemMessage(dialog, cmb2, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("d:"));
  SendDlgItemMessage(dialog, cmb2, CB_SETCURSEL, 0, 0);
  return dialog;
}

void refresh(benchmark::State& state, const char* directory, int sort, LRESULT expected) {
  _chdir(directory);
  SendDlgItemMessage(g_dialog, OPEDLG_ID_SORT, CB_SETCURSEL, static_cast<WPARAM>(sort), 0);
  g_state->sort_selection = static_cast<WORD>(sort);
  g_state->search_results = 0;
  for (auto _ : state) pnv::utl::filedlg::refresh_list(g_dialog, *g_state);
  const LRESULT shown = SendDlgItemMessage(g_dialog, OPEDLG_ID_FILES, LB_GETCOUNT, 0, 0);
  if (shown != expected) state.SkipWithError(("listed " + std::to_string(shown)).c_str());
  state.counters["listed"] = static_cast<double>(shown);
}

void flat_by_name(benchmark::State& s) { refresh(s, "C:\\FLAT", 0, 3391); }
void flat_by_date(benchmark::State& s) { refresh(s, "C:\\FLAT", 1, 3391); }
void fitting_by_name(benchmark::State& s) { refresh(s, "C:\\FIT", 0, kFittingFiles); }
void fitting_by_date(benchmark::State& s) { refresh(s, "C:\\FIT", 1, kFittingFiles); }

void tree_search(benchmark::State& state) {
  SendDlgItemMessage(g_dialog, OPEDLG_ID_SORT, CB_SETCURSEL, 0, 0);
  g_keyword_requests = 0;
  for (auto _ : state) {
    char keywords[] = "blue";
    pnv::utl::filedlg::keyword_search(g_dialog, g_dialog, *g_state, keywords, true);
  }
  const LRESULT shown = SendDlgItemMessage(g_dialog, OPEDLG_ID_FILES, LB_GETCOUNT, 0, 0);
  if (shown != kTreeFolders * kFilesPerFolder / 4) state.SkipWithError(("found " + std::to_string(shown)).c_str());
  state.counters["asked"] = static_cast<double>(g_keyword_requests) / static_cast<double>(state.iterations());
  state.counters["listed"] = static_cast<double>(shown);
}

void find_peer(benchmark::State& state, const std::string& command) {
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("find failed");
}

std::string host(const std::filesystem::path& drive, const char* folder) {
  return "'" + (drive / folder).string() + "'";
}

void find_flat_by_name(benchmark::State& s) {
  find_peer(
      s, "find " + host(g_drive_c, "FLAT") + " -maxdepth 1 -type f -iname '*.bmp' -printf '%f\\n' | sort > /dev/null");
}
void find_flat_by_date(benchmark::State& s) {
  find_peer(s, "find " + host(g_drive_c, "FLAT") +
                   " -maxdepth 1 -type f -iname '*.bmp' -printf '%T@ %f\\n' | sort -rn > /dev/null");
}
void find_tree(benchmark::State& s) {
  find_peer(s, "find " + host(g_drive_d, "TREE") + " -type f -iname '*.bmp' | sort > /dev/null");
}

void print(const pnv::bench::CollectingReporter& r, const char* what, const char* ours, const char* peer) {
  const double t = r.seconds(ours), p = r.seconds(peer);
  if (t <= 0.0) return;
  std::printf("%-44s %8.1f ms  %5.3f of the 1 s budget (%s)", what, t * 1e3, t / kBudget,
              t < kBudget ? "met" : "missed");
  if (p > 0.0) std::printf("  %6.2fx find (%.1f ms)", t / p, p * 1e3);
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const pnv::bench::ScratchMachineRoot root("pnv-filedlg-bench");
  if (!root.made()) return 1;
  char drive_c[1024] = {};
  if (!PnvHostPathOf("C:\\", drive_c, sizeof drive_c)) return 1;
  g_drive_c = drive_c;
  std::filesystem::create_directories(std::filesystem::path(root.path()) / "d");
  char drive_d[1024] = {};
  if (!PnvHostPathOf("D:\\", drive_d, sizeof drive_d)) return 1;
  g_drive_d = drive_d;
  make_files(g_drive_c, "FLAT", kFlatFiles, 0);
  make_files(g_drive_c, "FIT", kFittingFiles, 0);
  for (int f = 0; f < kTreeFolders; ++f)
    make_files(g_drive_d, "TREE/D" + number(f).substr(2) + "/SUB", kFilesPerFolder, f * kFilesPerFolder);

  PnvDisplayConfigure(640, 480, 24);
  PnvSetMessageBoxResponder(quiet_box, nullptr);
  if (MemStartup() == 0 || UI_INIT() == 0) return 1;
  g_dialog = make_dialog();
  static OpenDialogState state{};
  std::memset(&state, 0, sizeof state);
  state.host_hook = host_hook;
  pnv::utl::filedlg::bounded_copy(state.filter_pattern, "*.bmp");
  pnv::utl::filedlg::bounded_copy(state.default_extension, "bmp");
  state.max_file = 260;
  g_state = &state;

  pnv::bench::register_benchmarks(
      {
          {"flat_by_name", flat_by_name},
          {"flat_by_date", flat_by_date},
          {"find_flat_by_name", find_flat_by_name},
          {"find_flat_by_date", find_flat_by_date},
          {"fitting_by_name", fitting_by_name},
          {"fitting_by_date", fitting_by_date},
          {"tree_search", tree_search},
          {"find_tree", find_tree},
      },
      benchmark::kMillisecond);
  pnv::bench::CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\nThe file list against its one-second budget and against find | sort on the same files:\n");
  print(reporter, "10,000 files, by name (3,391 kept, warned)", "flat_by_name", "find_flat_by_name");
  print(reporter, "10,000 files, by date (3,391 kept, warned)", "flat_by_date", "find_flat_by_date");
  print(reporter, "3,000 files, by name", "fitting_by_name", "find_flat_by_name");
  print(reporter, "3,000 files, by date", "fitting_by_date", "find_flat_by_date");
  print(reporter, "keyword search of 10,000 files in 100 folders", "tree_search", "find_tree");

  pnv::utl::filedlg::release_tables(state);
  DestroyWindow(g_dialog);
  UI_SHUTDOWN();
  MemShutdown();
  return 0;
}
