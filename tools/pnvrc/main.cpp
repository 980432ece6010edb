// pnvrc: compiles a preprocessed resource script into a C++ source file.
//
//   pnvrc --symbol NAME [-I folder]... [-d depfile] -o output.cpp script.i
//   pnvrc --help | --version
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "compiler.h"
#include "diagnostics.h"

namespace {

struct Arguments {
  pnv::rc::CompileOptions compile;
  std::string input;
  std::string output;
  std::string depfile;
};

constexpr const char* kUsage = "usage: pnvrc --symbol NAME [-I folder]... [-d depfile] -o output.cpp script.i\n";

constexpr const char* kHelp =
    "Compiles a preprocessed resource script into a C++ source file that registers its resources\n"
    "with the platform under the function named by --symbol.\n"
    "\n"
    "  --symbol NAME  the C identifier of the registration hook the source defines\n"
    "  -I FOLDER      a folder to look in for files the script names, after the script's own\n"
    "  -d DEPFILE     also write a make rule naming every file the script read\n"
    "  -o FILE        the C++ source to write (left absent when the script has an error)\n"
    "  --help         this text\n"
    "  --version      the program's version\n"
    "\n"
    "Exit status: 0 done, 1 an error in the script or a file that cannot be read or written,\n"
    "2 bad arguments.\n";

int usage() {
  std::cerr << kUsage;
  return 2;
}

// --help and --version answer on their own, wherever they stand.
bool answered_alone(int argc, char** argv, int& status) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help") {
      std::cout << kUsage << "\n" << kHelp;
      status = 0;
      return true;
    }
    if (a == "--version") {
      std::cout << "pnvrc " << PNV_VERSION << "\n";
      status = 0;
      return true;
    }
  }
  return false;
}

bool parse_arguments(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has_value = i + 1 < argc;
    if (a == "--symbol" && has_value)
      args.compile.symbol = argv[++i];
    else if (a == "-I" && has_value)
      args.compile.include_dirs.push_back(argv[++i]);
    else if (a.starts_with("-I") && a.size() > 2)
      args.compile.include_dirs.push_back(a.substr(2));
    else if (a == "-d" && has_value)
      args.depfile = argv[++i];
    else if (a == "-o" && has_value)
      args.output = argv[++i];
    else if (!a.starts_with("-") && args.input.empty())
      args.input = a;
    else
      return false;
  }
  return !args.input.empty() && !args.output.empty() && !args.compile.symbol.empty();
}

// Written beside the target and renamed over it, so that an interrupted run
// never leaves a half-written source for the next build to compile.
bool write_file(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out.write(text.data(), static_cast<std::streamsize>(text.size()))) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  return !ec;
}

std::string escape_for_make(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ' || c == '#') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (int status = 0; answered_alone(argc, argv, status)) return status;
  Arguments args;
  if (!parse_arguments(argc, argv, args)) return usage();
  args.compile.file_name = args.input;

  std::ifstream in(args.input, std::ios::binary);
  if (!in) {
    std::cerr << args.input << ": error: cannot read the script\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();

  pnv::rc::CompileOutput result;
  try {
    result = pnv::rc::compile_script(text.str(), args.compile);
  } catch (const pnv::rc::CompileError& error) {
    std::cerr << pnv::rc::format_error(error) << "\n";
    std::error_code ec;
    std::filesystem::remove(args.output, ec);
    return 1;
  }

  if (!write_file(args.output, result.cpp)) {
    std::cerr << args.output << ": error: cannot write the output\n";
    return 1;
  }
  if (!args.depfile.empty()) {
    std::string deps = escape_for_make(args.output) + ":";
    for (const std::string& f : result.files_read) deps += " " + escape_for_make(f);
    if (!write_file(args.depfile, deps + "\n")) {
      std::cerr << args.depfile << ": error: cannot write the dependency file\n";
      return 1;
    }
  }
  return 0;
}
