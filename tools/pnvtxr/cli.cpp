#include "cli.h"

#include "exit_status.h"
#include "gallery.h"
#include "render.h"
#include "render_options.h"
#include "render_output.h"
#include "style_catalog.h"
#include "styles_listing.h"

namespace pnv::tool {
namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  pnvtxr render --style N [--seed S] [--set NAME=VALUE]... [--word K=V]... [--words V0,V1,...]\n"
    "                --size WxH [--clr-used N] [--fill BYTE] [--block] -o FILE.png|FILE.bmp\n"
    "  pnvtxr styles\n"
    "  pnvtxr gallery DIR\n"
    "\n"
    "Words not given take the style's defaults; --words sets W[0], W[1], ... in order, and --seed\n"
    "(W[1]), --word and --set then set single words, a later one winning. --fill gives every byte\n"
    "of the pixel area before the call, --clr-used puts N zero colour-table entries before the\n"
    "pixels, --block writes the bitmap block as the engine left it behind a BMP file header.\n"
    "Exit status: 0 done, 1 memory or file error, 2 bad arguments, 3 the engine returned 0.\n"
    "pnvtxr COMMAND --help describes one command; pnvtxr --version names the version.\n";

constexpr const char* kRenderHelp =
    "usage: pnvtxr render --style N [options] --size WxH -o FILE.png|FILE.bmp\n"
    "\n"
    "Fills a fresh WxH 24-bit bitmap block with style N and writes it as a PNG or BMP picture\n"
    "(by the file name's ending).\n"
    "\n"
    "  --style N          the style number (pnvtxr styles lists them with their words)\n"
    "  --seed S           W[1], the seed of most styles\n"
    "  --set NAME=VALUE   one word by the name pnvtxr styles gives it, e.g. --set density=10\n"
    "  --word K=V         W[K] = V\n"
    "  --words V0,V1,...  W[0], W[1], ... in order\n"
    "  --size WxH         width and height in pixels\n"
    "  --clr-used N       N zero colour-table entries before the pixels\n"
    "  --fill BYTE        every byte of the pixel area before the call (default 0)\n"
    "  --block            write the block as the engine left it, behind a BMP file header\n"
    "  -o FILE            the picture to write\n"
    "  -h, --help         this text\n"
    "\n"
    "Words not given take the style's defaults; --words comes first, then --seed, --word and --set\n"
    "in the order given, a later one winning.\n"
    "Exit status: 0 done, 1 memory or file error, 2 bad arguments, 3 the engine returned 0.\n";

constexpr const char* kStylesHelp =
    "usage: pnvtxr styles\n"
    "\n"
    "Lists every style with its parameter words: name, range, default and meaning.\n";

constexpr const char* kGalleryHelp =
    "usage: pnvtxr gallery DIR\n"
    "\n"
    "Renders every style with its defaults into DIR, one picture each, and a contact sheet.\n";

bool asks_for_help(std::span<const std::string> args) {
  for (const std::string& arg : args)
    if (arg == "--help" || arg == "-h") return true;
  return false;
}

int bad_arguments(std::ostream& err, const std::string& message) {
  err << "pnvtxr: " << message << '\n';
  return kExitBadArguments;
}

int run_render(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  if (asks_for_help(args)) {
    out << kRenderHelp;
    return kExitOk;
  }
  const RenderParse parsed = parse_render_options(args);
  if (!parsed.options) return bad_arguments(err, parsed.error);
  const RenderOptions& options = *parsed.options;

  const auto* info = pnv::texture::txr_style_info(options.params.style);
  const ParamResult params = build_params(options.params, info);
  if (!params.error.empty()) return bad_arguments(err, params.error);

  RenderJob job{params.params, options.size, options.clr_used, options.fill};
  const Rendered rendered = render_texture(job);
  if (rendered.status != RenderStatus::kOk) {
    err << "pnvtxr: " << rendered.message << '\n';
    return rendered.status == RenderStatus::kEngineFailed ? kExitEngineFailed : kExitFailure;
  }
  if (const auto written = write_render_output(rendered, job, options); !written.ok()) {
    err << "pnvtxr: " << written.error << '\n';
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace

int run_cli(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << kUsage;
    return kExitBadArguments;
  }
  const std::string& command = args[0];
  const auto rest = args.subspan(1);
  if (command == "render") return run_render(rest, out, err);
  if ((command == "styles" || command == "gallery") && asks_for_help(rest)) {
    out << (command == "styles" ? kStylesHelp : kGalleryHelp);
    return kExitOk;
  }
  if (command == "styles") {
    if (!rest.empty()) return bad_arguments(err, "styles: unexpected argument " + rest[0]);
    print_styles(out);
    return kExitOk;
  }
  if (command == "gallery") {
    if (rest.size() != 1) return bad_arguments(err, "gallery: expected one folder, e.g. pnvtxr gallery out/gallery");
    return run_gallery(rest[0], out, err);
  }
  if (command == "help" || command == "--help" || command == "-h") {
    out << kUsage;
    return kExitOk;
  }
  if (command == "--version" || command == "-V") {
    out << "pnvtxr " << PNVTXR_VERSION << '\n';
    return kExitOk;
  }
  return bad_arguments(err, command + ": unknown command (render, styles, gallery, help)");
}

}  // namespace pnv::tool
