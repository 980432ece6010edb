// What the host dialog shows, under a decimal point and a decimal comma: the
// fields always write their numbers with a point, so both pictures are the
// same, and each is compared with the checked-in hash.
#include <filesystem>
#include <fstream>

#include "control_fixture.h"
#include "picture_hashes.h"
#include "testsupport.h"

namespace pnv::test {
namespace {

struct IntlCase {
  const char* name;
  const char* win_ini;
};

const IntlCase kIntl[] = {
    {"point", "[intl]\r\nsDecimal=.\r\nsThousand=,\r\n"},
    {"comma", "[intl]\r\nsDecimal=,\r\nsThousand=.\r\niDate=1\r\nsList=;\r\n"},
};

class ControlLookTest : public ControlTableTest, public ::testing::WithParamInterface<IntlCase> {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "pnv-root-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_root = pattern;
    PnvTestSetMachineRoot(m_root.c_str());
    std::filesystem::create_directories(m_root / "c/windows");
    std::ofstream(m_root / "c/windows/win.ini", std::ios::binary) << GetParam().win_ini;
    ControlTableTest::SetUp();
  }
  void TearDown() override {
    ControlTableTest::TearDown();
    PnvTestSetMachineRoot(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
  }

  void expect_shot(const std::string& name) {
    const std::string hash = dialog_shot(name.c_str());
    expect_listed_hash(PNV_WALCTL_HASHES, name, hash, "test-output/walctl/" + name + ".png");
  }

  std::filesystem::path m_root;
};

TEST_P(ControlLookTest, TheFilledInDialogAndTheOneWithAFieldOutOfRange) {
  char decimal[4] = {};
  GetProfileString("intl", "sDecimal", ".", decimal, sizeof decimal);
  ASSERT_STREQ(decimal, std::string(GetParam().name) == "comma" ? "," : ".") << "the machine root's WIN.INI is read";
  open();
  SETWALCTL(m_dialog, IDC_MARGINS, host_table(), 1);
  SETWALCTL(m_dialog, IDC_SNAP, host_table(), 1);
  SETWALCTL(m_dialog, IDC_WIDTH, host_table(), 1500);
  SETRADWALCTL(m_dialog, IDC_SINGLE, host_table(), 20);
  SETWALCTL(m_dialog, IDC_GRID, host_table(), 1200);
  EXPECT_EQ(text(IDC_WIDTH), " 3.81");
  EXPECT_EQ(text(IDC_GRID), " 12.00");
  const std::string intl = GetParam().name;
  expect_shot("page_layout_" + intl);
  // After the out-of-range box: the field has the focus and its text is
  // selected. Then the margins are switched off: their field and the
  // three-state "Snap" grey.
  type_into(IDC_WIDTH, "99");
  click_item(IDOK);
  EXPECT_EQ(g_ok_result, 0);
  expect_shot("page_layout_invalid_" + intl);
  SETWALCTL(m_dialog, IDC_MARGINS, host_table(), 0);
  expect_shot("page_layout_greyed_" + intl);
}

INSTANTIATE_TEST_SUITE_P(Intl, ControlLookTest, ::testing::ValuesIn(kIntl),
                         [](const ::testing::TestParamInfo<IntlCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace pnv::test
