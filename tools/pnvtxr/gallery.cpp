#include "gallery.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <vector>

#include "contact_sheet.h"
#include "exit_status.h"
#include "param_block.h"
#include "render.h"

namespace pnv::tool {
namespace {

// Not square, so that the styles that work on a square area are shown after
// their grow and shrink; mid-grey, so that styles which only alter the
// existing pixels have something to alter.
constexpr Size kTileSize{192, 144};
constexpr uint8_t kTileFill = 0x80;

std::string label_of(const pnv::texture::TxrStyleInfo& style) {
  return std::to_string(style.number) + " " + style.name;
}

}  // namespace

std::string gallery_file_name(const pnv::texture::TxrStyleInfo& style) {
  char number[8];
  std::snprintf(number, sizeof number, "%03u", static_cast<unsigned>(style.number));
  std::string name = style.name;
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) c = '-';
  }
  return std::string(number) + "_" + name + ".png";
}

int run_gallery(const std::filesystem::path& dir, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    err << "pnvtxr: " << dir.string() << ": " << ec.message() << '\n';
    return kExitFailure;
  }
  int status = kExitOk;
  std::vector<SheetTile> tiles;
  for (const auto& style : pnv::texture::txr_style_catalog()) {
    ParamRequest request;
    request.style = style.number;
    RenderJob job;
    job.params = build_params(request, &style).params;
    job.size = kTileSize;
    job.fill = kTileFill;

    SheetTile tile{label_of(style), std::nullopt};
    const Rendered rendered = render_texture(job);
    if (rendered.status != RenderStatus::kOk) {
      err << "pnvtxr: " << rendered.message << '\n';
      status = std::max(status, rendered.status == RenderStatus::kEngineFailed ? kExitEngineFailed : kExitFailure);
      tiles.push_back(std::move(tile));
      continue;
    }
    LockedBlock lock(rendered.block.get());
    tile.image.emplace(pixel_view(lock, job));
    const auto path = dir / gallery_file_name(style);
    if (const auto written = pnv::image_io::write_png(path, tile.image->view()); !written.ok()) {
      err << "pnvtxr: " << written.error << '\n';
      return kExitFailure;
    }
    out << path.string() << '\n';
    tiles.push_back(std::move(tile));
  }

  const auto sheet = make_contact_sheet(tiles, kTileSize.width, kTileSize.height);
  const auto sheet_path = dir / "contact_sheet.png";
  if (const auto written = pnv::image_io::write_png(sheet_path, sheet.view()); !written.ok()) {
    err << "pnvtxr: " << written.error << '\n';
    return kExitFailure;
  }
  out << sheet_path.string() << '\n';
  return status;
}

}  // namespace pnv::tool
