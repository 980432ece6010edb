// What the container tests share: a leak-checked fixture that records the
// fatal reports shown on this thread, and readers of a list's raw block.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/fatal_report.h"
#include "leak_check.h"
#include "listman.h"
#include "plist.h"
#include "testsupport.h"

namespace pnv::test {

using Bytes = std::vector<BYTE>;

// The bytes of a list's whole block, as the memory manager holds them.
inline Bytes block_bytes(MEMHANDLE handle) {
  const auto* p = static_cast<const BYTE*>(MemLock(handle, MEM_LOCK_READ));
  if (p == nullptr) return {};
  Bytes bytes(p, p + MemSize(handle));
  MemUnlock(handle);
  return bytes;
}

inline WORD word_at(const Bytes& bytes, size_t offset) {
  return static_cast<WORD>(bytes.at(offset) | bytes.at(offset + 1) << 8);
}

inline void put_word(Bytes& bytes, size_t offset, WORD value) {
  bytes.at(offset) = static_cast<BYTE>(value);
  bytes.at(offset + 1) = static_cast<BYTE>(value >> 8);
}

// Writes bytes over the start of a block, as a host holding a lock may.
inline void overwrite_block(MEMHANDLE handle, const Bytes& bytes) {
  auto* p = static_cast<BYTE*>(MemLock(handle, MEM_LOCK_WRITE));
  ASSERT_NE(p, nullptr);
  std::copy(bytes.begin(), bytes.end(), p);
  MemUnlock(handle);
}

inline Bytes bytes_of(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Every element of a list in order, free slots as empty strings.
inline std::vector<std::string> elements_of(HLIST list) {
  std::vector<std::string> out;
  const INT16 n = LIST_SIZE(list);
  for (INT16 i = 0; i < n; ++i) {
    char buffer[512] = {};
    const INT16 got = LIST_EXISTITH(list, i) ? LIST_GETITH(list, i, buffer, sizeof buffer) : 0;
    out.emplace_back(buffer, got > 0 ? static_cast<size_t>(got) : 0);
  }
  return out;
}

class ListmanTest : public LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    pnv::utl::load_fatal_report_texts();
    PnvSetMessageBoxResponder(&record, this);
  }
  void TearDown() override {
    PnvSetMessageBoxResponder(nullptr, nullptr);
    pnv::utl::forget_fatal_report_texts();
    LeakCheckedTest::TearDown();
  }

  // Condition codes of the reports shown so far, read from the captions.
  const std::vector<int>& conditions() const { return m_conditions; }
  const std::vector<std::string>& captions() const { return m_captions; }
  void clear_reports() {
    m_conditions.clear();
    m_captions.clear();
  }

 private:
  static INT16 record(void* context, HWND, LPCSTR text, LPCSTR caption, UINT style) {
    auto* self = static_cast<ListmanTest*>(context);
    const std::string c = caption ? caption : "";
    self->m_captions.push_back(c);
    const size_t hash = c.find('#');
    self->m_conditions.push_back(hash == std::string::npos ? -1 : std::stoi(c.substr(hash + 1, 4)));
    return 0;
  }

  std::vector<int> m_conditions;
  std::vector<std::string> m_captions;
};

}  // namespace pnv::test
