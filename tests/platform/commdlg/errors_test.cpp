// What CommDlgExtendedError tells after a run that could not start, and
// GetFileTitle.
#include <cstring>

#include "commdlg_test_ids.h"
#include "file_dialog_fixture.h"
#include "testsupport.h"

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
