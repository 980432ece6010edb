// What CommDlgExtendedError tells after a run that could not start, and
// GetFileTitle.
#include <cstring>

#include "commdlg_test_ids.h"
#include "file_dialog_fixture.h"
#include "testsupport.h"
#include "testsupport_user.h"

namespace pnv::test {
namespace {

class ErrorsTest : public FileDialogTest {};

TEST_F(ErrorsTest, ARecordTheDialogCannotRunWithSaysWhy) {
  static const HINSTANCE module = test_module();
  struct Case {
    const char* what;
    void (*spoil)(OPENFILENAME&);
    DWORD error;
  };
  const Case cases[] = {
      {"size", [](OPENFILENAME& r) { r.lStructSize -= 1; }, CDERR_STRUCTSIZE},
      {"hook flag without a hook", [](OPENFILENAME& r) { r.Flags |= OFN_ENABLEHOOK; }, CDERR_NOHOOK},
      {"no template name",
       [](OPENFILENAME& r) {
         r.Flags |= OFN_ENABLETEMPLATE;
         r.hInstance = module;
       },
       CDERR_NOTEMPLATE},
      {"a template the module lacks",
       [](OPENFILENAME& r) {
         r.Flags |= OFN_ENABLETEMPLATE;
         r.hInstance = module;
         r.lpTemplateName = MAKEINTRESOURCE(999);
       },
       CDERR_FINDRESFAILURE},
      {"a template handle that is none", [](OPENFILENAME& r) { r.Flags |= OFN_ENABLETEMPLATEHANDLE; },
       CDERR_NOHINSTANCE},
      {"an invalid starting name", [](OPENFILENAME& r) { std::strcpy(r.lpstrFile, "bad|name.txt"); },
       FNERR_INVALIDFILENAME},
      {"a starting name too long for DOS", [](OPENFILENAME& r) { std::strcpy(r.lpstrFile, "c:\\toolongname.txt"); },
       FNERR_INVALIDFILENAME},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DialogRecord r;
    c.spoil(r.ofn);
    EXPECT_FALSE(GetOpenFileName(&r.ofn));
    EXPECT_EQ(CommDlgExtendedError(), c.error);
  }
}

TEST_F(ErrorsTest, ATemplateThatCannotBeMadeIsAnAllocationFailure) {
  DialogRecord r;
  PnvFaultArm(PNV_FAULT_ALLOC, 1, FALSE);
  const BOOL chosen = GetOpenFileName(&r.ofn);
  const DWORD error = CommDlgExtendedError();
  PnvFaultDisarm();
  EXPECT_FALSE(chosen);
  EXPECT_EQ(error, static_cast<DWORD>(CDERR_MEMALLOCFAILURE));
}

TEST_F(ErrorsTest, ADamagedTemplateIsADialogFailure) {
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 3);  // ends inside the header
  DialogRecord r;
  r.ofn.Flags = OFN_ENABLETEMPLATEHANDLE;
  r.ofn.hInstance = block;
  EXPECT_FALSE(GetOpenFileName(&r.ofn));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_DIALOGFAILURE));
  GlobalFree(block);
}

// Each global-memory operation of a run failed in turn: the run answers FALSE (the
// dialog ends at once here), leaves no window or global block behind and
// never crashes.
TEST_F(ErrorsTest, EveryAllocationOfARunCanFail) {
  const unsigned kinds = PNV_FAULT_GLOBAL;
  DialogRecord clean;
  clean.ofn.lpstrFilter = "Text\0*.txt\0";
  PnvFaultArm(kinds, 0xFFFFFFFF, FALSE);
  GetOpenFileName(&clean.ofn);
  const DWORD operations = PnvFaultCount(kinds);
  PnvFaultDisarm();
  ASSERT_GT(operations, 2u);

  const DWORD windows = PnvWindowCount(), blocks = PnvGlobalHandleCount();
  for (DWORD nth = 1; nth <= operations; ++nth) {
    DialogRecord r;
    r.ofn.lpstrFilter = "Text\0*.txt\0";
    PnvFaultArm(kinds, nth, FALSE);
    const BOOL chosen = GetOpenFileName(&r.ofn);
    PnvFaultDisarm();
    EXPECT_FALSE(chosen) << nth;
    EXPECT_EQ(PnvWindowCount(), windows) << nth;
    EXPECT_EQ(PnvGlobalHandleCount(), blocks) << nth;
  }
}

TEST(GetFileTitle, TheNameAloneOrTheSizeItNeeds) {
  struct Case {
    const char* file;
    WORD size;
    INT16 answer;
    const char* title;
  };
  const Case cases[] = {
      {"c:\\docs\\notes.txt", 64, 0, "notes.txt"},
      {"d:report", 64, 0, "report"},
      {"notes.txt", 10, 0, "notes.txt"},  // exactly long enough
      {"notes.txt", 9, 10, ""},           // one byte short
      {"c:\\docs\\", 64, -1, ""},
      {"c:\\docs\\*.txt", 64, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    char title[64] = "";
    EXPECT_EQ(GetFileTitle(c.file, title, c.size), c.answer);
    EXPECT_STREQ(title, c.title);
  }
  EXPECT_EQ(GetFileTitle("c:\\docs\\notes.txt", nullptr, 0), 10);
}

}  // namespace
}  // namespace pnv::test
