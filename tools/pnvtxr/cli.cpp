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
    "Exit status: 0 done, 1 memory or file error, 2 bad arguments, 3 the engine returned 0.\n";

int bad_arguments(std::ostream& err, const std::string& message) {
  err << "pnvtxr: " << message << '\n';
  return kExitBadArguments;
}

int run_render(std::span<const std::string> args, std::ostream& err) {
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
  if (command == "render") return run_render(rest, err);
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
  return bad_arguments(err, command + ": unknown command (render, styles, gallery, help)");
}

}  // namespace pnv::tool
