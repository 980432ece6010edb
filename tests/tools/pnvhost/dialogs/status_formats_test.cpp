// The status bar's read-out of a picture in the chosen formats, the dialog
// that chooses them over the Format Definition dialog, and their keeping in
// the program's settings.
#include <gtest/gtest.h>

#include "host_dialog_fixture.h"
#include "host_dialog_ids.h"
#include "host_dialogs.h"

namespace pnv::test {
namespace {

using host::PictureFacts;
using host::StatusFormats;

constexpr double kSecondOfJanuary2027At3pm = 46389.625;
// The Format Definition dialog's "Create:" edit and sample.
constexpr int kCreateEdit = 1221;
constexpr int kFormatSample = 1223;

class StatusFormatsTest : public HostDialogTest {
 protected:
  void SetUp() override {
    HostDialogTest::SetUp();
    if (HasFatalFailure()) return;
    m_formats.table = FMTFORMATTABLE_CTOR();
    ASSERT_NE(m_formats.table, 0u);
    ASSERT_EQ(FMTADDDEFAULTFORMATS(m_formats.table, 0), 1);
  }
  void TearDown() override {
    if (m_formats.table) FMTFORMATTABLE_DTOR(m_formats.table);
    HostDialogTest::TearDown();
  }
  FMTID format(const char* display) {
    const FMTID id = FMTLOADFORMATSTRING(m_formats.table, display);
    EXPECT_NE(id, 0) << display;
    return id;
  }
  StatusFormats m_formats;
  PictureFacts m_picture{640, 480, 96, kSecondOfJanuary2027At3pm};
};

TEST_F(StatusFormatsTest, TheReadOutShowsTheSizeAndTheDateInTheirFormats) {
  struct Case {
    const char* size;  // display forms; nullptr: no format
    const char* date;
    PictureFacts picture;
    const char* expected;
  };
  const Case cases[] = {
      {"#,##0 ft 0 in", "M/d/yy", {640, 480, 96, kSecondOfJanuary2027At3pm}, "0 ft 7 in x 0 ft 5 in  1/2/27"},
      {"0.00 in",
       "dddd, MMMM dd, yyyy",
       {640, 480, 96, kSecondOfJanuary2027At3pm},
       "6.67 in x 5.00 in  Saturday, January 02, 2027"},
      {"#,##0 m 0.00 cm", "h:mm", {640, 480, 96, kSecondOfJanuary2027At3pm}, "0 m 16.93 cm x 0 m 12.70 cm  15:00"},
      {"0 picas 0 points",
       "M/d/yy",
       {300, 150, 300, kSecondOfJanuary2027At3pm},
       "6 picas 0 points x 3 picas 0 points  1/2/27"},
      {"0.0 mm", "M/d/yy", {100, 100, 0, 0}, "26.5 mm x 26.5 mm"},  // no resolution: 96; no file yet: no date
      {nullptr, "M/d/yy", {640, 480, 96, kSecondOfJanuary2027At3pm}, "640 x 480 pixels  1/2/27"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    StatusFormats formats{m_formats.table, c.size ? format(c.size) : FMTID{0}, format(c.date)};
    EXPECT_EQ(host::format_status_text(formats, c.picture), c.expected);
  }
}

TEST_F(StatusFormatsTest, TheFirstChoiceIsTheTablesFirstLinearAndDateFormat) {
  host::default_status_formats(m_formats);
  EXPECT_EQ(host::format_status_text(m_formats, m_picture), "0 mi 1 ft x 0 mi 0 ft  1/2/27");
}

// The size button opens the Format Definition dialog over the Status Bar
// dialog with the picture's width as its sample; a format created there is
// chosen, and shows in the Status Bar's sample.
TEST_F(StatusFormatsTest, AFormatCreatedInTheFormatDialogIsChosenOnOk) {
  m_formats.size_format = format("#,##0 ft 0 in");
  m_formats.date_format = format("M/d/yy");
  HWND status = 0;
  std::string format_sample, size_sample;
  bool accepted = false;
  run([&] { accepted = host::choose_status_formats(instance(), owner(), m_formats, m_picture); },
      {[&](HWND d) {
         status = d;
         check_picture(d, "status_formats");
         click(d, IDC_STATUS_SIZE_FORMAT);
       },
       [](HWND d) {
         type_into(d, kCreateEdit, "0.00 cm");
         key(VK_TAB);  // leaving the edit creates the format
       },
       [&](HWND d) {
         format_sample = text_of(d, kFormatSample);
         check_picture(d, "status_formats_size");
         click(d, IDOK);
       },
       [&](HWND d) {
         size_sample = text_of(d, IDC_STATUS_SIZE_SAMPLE);
         EXPECT_EQ(d, status) << "the Status Bar dialog is in front again";
         click(d, IDOK);
       }});
  EXPECT_TRUE(accepted);
  EXPECT_EQ(format_sample, "16.93 cm");
  EXPECT_EQ(size_sample, "16.93 cm x 12.70 cm");
  EXPECT_EQ(m_formats.size_format, FMTLOADFORMATSTRING(m_formats.table, "0.00 cm"));
  EXPECT_EQ(host::format_status_text(m_formats, m_picture), "16.93 cm x 12.70 cm  1/2/27");
}

TEST_F(StatusFormatsTest, CancelKeepsTheFormatsAsTheyWere) {
  m_formats.size_format = format("#,##0 ft 0 in");
  m_formats.date_format = format("M/d/yy");
  const StatusFormats before = m_formats;
  std::string date_sample;
  bool accepted = true;
  run([&] { accepted = host::choose_status_formats(instance(), owner(), m_formats, m_picture); },
      {[](HWND d) { click(d, IDC_STATUS_DATE_FORMAT); }, [](HWND d) { type_into(d, kCreateEdit, "yyyy/MM/dd"); },
       [](HWND d) { click(d, IDOK); },
       [&](HWND d) {
         date_sample = text_of(d, IDC_STATUS_DATE_SAMPLE);
         click(d, IDCANCEL);
       }});
  EXPECT_FALSE(accepted);
  EXPECT_EQ(date_sample, "2027/01/02");
  EXPECT_EQ(m_formats.size_format, before.size_format);
  EXPECT_EQ(m_formats.date_format, before.date_format);
}

TEST_F(StatusFormatsTest, TheFormatsAreKeptInTheSettingsAndFoundAgain) {
  m_formats.size_format = format("0.00 cm");
  m_formats.date_format = format("M/d/yy");
  ASSERT_TRUE(host::save_status_formats(m_formats, "C:\\PNVHOST\\PNVHOST.INI", "Status"));
  const std::string written = dos_file_bytes("C:\\PNVHOST\\PNVHOST.INI");
  EXPECT_NE(written.find("SizeFormat=3,0.00 cm"), std::string::npos) << written;

  StatusFormats again{FMTFORMATTABLE_CTOR(), 0, 0};
  ASSERT_NE(again.table, 0u);
  EXPECT_TRUE(host::load_status_formats(again, "C:\\PNVHOST\\PNVHOST.INI", "Status"));
  EXPECT_EQ(FMTGETFORMATTYPE(again.table, again.size_format), FMT_KIND_LINEAR);
  EXPECT_EQ(host::format_status_text(again, m_picture), "16.93 cm x 12.70 cm  1/2/27");

  StatusFormats missing{again.table, again.size_format, 0};
  EXPECT_FALSE(host::load_status_formats(missing, "C:\\PNVHOST\\PNVHOST.INI", "Elsewhere"));
  EXPECT_EQ(missing.size_format, again.size_format) << "a format not found is left as it was";
  FMTFORMATTABLE_DTOR(again.table);
}

}  // namespace
}  // namespace pnv::test
