/*
 * Makes the texture picture as a bitmap block and hands it to host().picture, either within the
 * call or over several timer ticks. start_fill chooses the way. The staged way keeps its state in
 * g_job, and fill_timer_tick moves it through prepare, render, show and close until finish clears
 * up. A stage other than kIdle marks a running fill, so a second start is refused until finish has
 * reset g_job.
 */
#include "fill_job.h"

#include "host_state.h"
#include "progress.h"
#include "resources/host_ids.h"
#include "status_bar.h"
#include "texture_fill.h"
#include "uicur.h"

namespace pnv::host {
namespace {

constexpr UINT kStageMilliseconds = 60;

enum class Stage { kIdle, kPrepare, kRender, kShow, kClose };

struct FillJob {
  Stage stage = Stage::kIdle;
  INT16 meter = 0;
  HGLOBAL block = 0;
  uint16_t width = 0;
  uint16_t height = 0;
  bool in_tick = false;  // the meter's updates run the queue, timer messages included
};

FillJob g_job;

// Ends a job at whatever stage it has reached: the zero tests skip what it does not hold, and the
// fresh FillJob puts the stage back to kIdle.
void finish(HWND owner) {
  KillTimer(owner, kFillTimer);
  if (g_job.meter != 0) PMET_CLOSE(g_job.meter);
  if (g_job.block != 0) GlobalFree(g_job.block);
  g_job = FillJob{};
}

void show_result(HWND owner, HGLOBAL block, uint16_t width, uint16_t height) {
  host().picture.adopt(block, width, height);
  InvalidateRect(owner, nullptr, TRUE);
  refresh_status_bar();
}

// Tells the user and answers false: the fill ends there.
bool report_failure(HWND owner) {
  MessageBox(owner, host_text(IDS_FILL_FAILED), host_text(IDS_APP_TITLE), MB_OK | MB_ICONEXCLAMATION);
  return false;
}

// One stage; false when the fill ends here (done, cancelled or failed).
bool run_stage(HWND owner) {
  // Read at the tick, not at the start, so a change made before the render tick still shows in the
  // picture.
  const TXR_PARAMS params = host().picture.params();
  switch (g_job.stage) {
    case Stage::kPrepare:
      g_job.block = make_bitmap_block(g_job.width, g_job.height);
      if (g_job.block == 0) return report_failure(owner);
      if (PMET_UPDATEMESSAGE(g_job.meter, host_text(IDS_FILL_RENDER)) == PMET_CANCELLED) return false;
      if (PMET_UPDATEPERCENT(g_job.meter, 20) == PMET_CANCELLED) return false;
      g_job.stage = Stage::kRender;
      return true;
    case Stage::kRender:
      g_job.block = fill_bitmap_block(g_job.block, params);
      if (g_job.block == 0) return report_failure(owner);
      if (PMET_UPDATEMESSAGE(g_job.meter, host_text(IDS_FILL_ZOOM)) == PMET_CANCELLED) return false;
      if (PMET_UPDATEPERCENT(g_job.meter, 70) == PMET_CANCELLED) return false;
      g_job.stage = Stage::kShow;
      return true;
    case Stage::kShow:
      show_result(owner, g_job.block, g_job.width, g_job.height);
      // The picture owns the block from here; without the zero, finish would free it under the
      // picture.
      g_job.block = 0;
      PMET_UPDATEPERCENT(g_job.meter, 100);
      g_job.stage = Stage::kClose;
      return true;
    case Stage::kClose:
    case Stage::kIdle:
      break;
  }
  return false;
}

bool fill_at_once(HWND owner, uint16_t width, uint16_t height) {
  UICUR_SETWAITCURSOR();
  HGLOBAL block = make_bitmap_block(width, height);
  if (block != 0) block = fill_bitmap_block(block, host().picture.params());
  UICUR_RESETWAITCURSOR();
  if (block == 0) return report_failure(owner);
  show_result(owner, block, width, height);
  return true;
}

}  // namespace

bool fill_running() { return g_job.stage != Stage::kIdle; }

bool start_fill(HWND owner, uint16_t width, uint16_t height) {
  if (fill_running()) return false;
  // 160 x 120 is 19200 pixels, within the limit of 65536, and is filled at once; 512 x 384 is
  // 196608 and goes to the stages.
  if (static_cast<uint32_t>(width) * height <= kLargePicturePixels) return fill_at_once(owner, width, height);
  g_job.meter = PMET_INIT(owner, 0, 100, 0, host_text(IDS_FILLING), host_text(IDS_FILL_PREPARE), 0);
  if (g_job.meter == 0) return fill_at_once(owner, width, height);
  g_job.width = width;
  g_job.height = height;
  g_job.stage = Stage::kPrepare;
  SetTimer(owner, kFillTimer, kStageMilliseconds, nullptr);
  return true;
}

void fill_timer_tick(HWND owner) {
  if (!fill_running() || g_job.in_tick) return;
  g_job.in_tick = true;
  // in_tick stays set during the message box of a failed stage too, so a timer message taken there
  // does nothing.
  const bool more = run_stage(owner);
  g_job.in_tick = false;
  if (!more) finish(owner);
}

void cancel_fill(HWND owner) {
  if (fill_running()) finish(owner);
}

}  // namespace pnv::host
