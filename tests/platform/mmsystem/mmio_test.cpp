// Buffered file input and output: a random walk of reads, writes and seeks
// checked against a model, open modes, huge counts and failed allocations.
#include <algorithm>
#include <random>
#include <string>

#include "../kernel/machine_root_fixture.h"
#include "kernel.h"
#include "mmsystem.h"

namespace {

class Mmio : public pnv::test::MachineRootTest {};

char path_buffer[] = "C:\\WORK.DAT";

// The file as it should be: bytes and a position.
struct Model {
  std::string bytes;
  size_t position = 0;
};

TEST_F(Mmio, ARandomWalkMatchesAPlainFileModel) {
  struct Case {
    DWORD flags;
    LONG buffer;
  } cases[] = {
      {MMIO_READWRITE | MMIO_CREATE, 0},                  // 0: unbuffered
      {MMIO_READWRITE | MMIO_CREATE | MMIO_ALLOCBUF, 7},  // 1: a tiny odd buffer
      {MMIO_READWRITE | MMIO_CREATE | MMIO_ALLOCBUF, 0},  // 2: the default buffer
  };
  for (size_t c = 0; c < std::size(cases); ++c) {
    std::mt19937 random(static_cast<unsigned>(1000 + c));
    MMIOINFO info{};
    info.cchBuffer = cases[c].buffer;
    const HMMIO file = mmioOpen(path_buffer, &info, cases[c].flags);
    ASSERT_NE(file, 0) << c;
    Model model;
    for (int step = 0; step < 3000; ++step) {
      const unsigned op = random() % 7;
      const size_t n = (random() % 4 == 0) ? random() % 20000 : random() % 40;
      if (op < 3) {
        std::string data(n, '\0');
        for (char& ch : data) ch = static_cast<char>('a' + random() % 26);
        ASSERT_EQ(mmioWrite(file, data.data(), static_cast<LONG>(n)), static_cast<LONG>(n)) << c << "/" << step;
        if (model.position > model.bytes.size()) model.bytes.resize(model.position, '\0');
        model.bytes.replace(model.position, std::min(n, model.bytes.size() - model.position), data);
        model.position += n;
      } else if (op < 5) {
        std::string got(n, '\0');
        const LONG read = mmioRead(file, got.data(), static_cast<LONG>(n));
        const size_t left = model.position < model.bytes.size() ? model.bytes.size() - model.position : 0;
        const size_t expected = std::min(n, left);
        ASSERT_EQ(read, static_cast<LONG>(expected)) << c << "/" << step;
        ASSERT_EQ(got.substr(0, expected), model.bytes.substr(std::min(model.position, model.bytes.size()), expected))
            << c << "/" << step;
        model.position += expected;
      } else {
        const INT16 origin = static_cast<INT16>(random() % 3);
        const LONG base = origin == 0 ? 0 : origin == 1 ? LONG(model.position) : LONG(model.bytes.size());
        const LONG offset = static_cast<LONG>(random() % 30000) - 10000 - (origin ? base / 2 : 0);
        const LONG target = base + offset;
        ASSERT_EQ(mmioSeek(file, offset, origin), target < 0 ? -1 : target) << c << "/" << step;
        if (target >= 0) model.position = static_cast<size_t>(target);
      }
    }
    EXPECT_EQ(mmioClose(file, 0), 0u) << c;
    EXPECT_EQ(host_bytes("c/WORK.DAT"), model.bytes) << c;
  }
}

TEST_F(Mmio, OpenModes) {
  put("c/data.bin", "0123456789");
  struct Case {
    DWORD flags;
    UINT error;  // 0: opens
  } cases[] = {
      {MMIO_READ, 0},                     // 0
      {MMIO_READ | MMIO_ALLOCBUF, 0},     // 1
      {MMIO_READWRITE, 0},                // 2
      {MMIO_WRITE, 0},                    // 3
      {MMIO_RWMODE, MMIOERR_CANNOTOPEN},  // 4: no such access mode
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    MMIOINFO info{};
    char name[] = "C:\\DATA.BIN";
    const HMMIO file = mmioOpen(name, &info, cases[i].flags);
    EXPECT_EQ(info.wErrorRet, cases[i].error) << i;
    EXPECT_EQ(file != 0, cases[i].error == 0) << i;
    if (file) {
      EXPECT_EQ(info.hmmio, file) << i;
      mmioClose(file, 0);
    }
  }
  MMIOINFO info{};
  char missing[] = "C:\\MISSING.BIN";
  EXPECT_EQ(mmioOpen(missing, &info, MMIO_READ | MMIO_ALLOCBUF), 0);
  EXPECT_EQ(info.wErrorRet, static_cast<UINT>(MMIOERR_FILENOTFOUND));
  EXPECT_EQ(mmioOpen(missing, nullptr, MMIO_READ), 0);
  EXPECT_FALSE(host_exists("c/MISSING.BIN"));

  char name[] = "C:\\DATA.BIN";
  char byte = 0;
  HMMIO reader = mmioOpen(name, nullptr, MMIO_READ | MMIO_ALLOCBUF);
  EXPECT_EQ(mmioWrite(reader, "x", 1), -1) << "opened for reading";
  EXPECT_EQ(mmioClose(reader, 0), 0u);
  HMMIO writer = mmioOpen(name, nullptr, MMIO_WRITE | MMIO_ALLOCBUF);
  EXPECT_EQ(mmioRead(writer, &byte, 1), -1) << "opened for writing";
  EXPECT_EQ(mmioWrite(writer, "AB", 2), 2);
  EXPECT_EQ(mmioClose(writer, 0), 0u);
  EXPECT_EQ(host_bytes("c/data.bin"), "AB23456789") << "writing without MMIO_CREATE keeps the rest";
  HMMIO created = mmioOpen(name, nullptr, MMIO_READWRITE | MMIO_CREATE);
  EXPECT_EQ(mmioSeek(created, 0, SEEK_END), 0) << "MMIO_CREATE empties the file";
  EXPECT_EQ(mmioClose(created, 0), 0u);
  EXPECT_EQ(mmioClose(created, 0), static_cast<UINT>(MMIOERR_CANNOTCLOSE)) << "closed twice";
}

TEST_F(Mmio, AHugeCountReadsToTheEndAndFlushShowsWritesOnDisk) {
  std::string data(100003, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i % 253);
  const HMMIO out = mmioOpen(path_buffer, nullptr, MMIO_READWRITE | MMIO_CREATE | MMIO_ALLOCBUF);
  ASSERT_EQ(mmioWrite(out, data.data(), 10), 10);
  EXPECT_EQ(host_bytes("c/WORK.DAT"), "") << "still in the buffer";
  EXPECT_EQ(mmioFlush(out, 0), 0u);
  EXPECT_EQ(host_bytes("c/WORK.DAT"), data.substr(0, 10));
  ASSERT_EQ(mmioWrite(out, data.data() + 10, static_cast<LONG>(data.size() - 10)), LONG(data.size() - 10));
  EXPECT_EQ(mmioSeek(out, 0, SEEK_SET), 0);
  std::string back(data.size(), '\0');
  EXPECT_EQ(mmioRead(out, back.data(), static_cast<LONG>(0xFFFFFFF0u)), static_cast<LONG>(data.size()));
  EXPECT_EQ(back, data);
  EXPECT_EQ(mmioRead(out, back.data(), static_cast<LONG>(0xFFFFFFF0u)), 0) << "at the end";
  EXPECT_EQ(mmioWrite(out, data.data(), -1), -1);
  EXPECT_EQ(mmioClose(out, 0), 0u);
}

TEST_F(Mmio, FailedAllocationsFailTheOpenAndLeaveNothingBehind) {
  struct Case {
    unsigned kind;
    DWORD nth;
  } cases[] = {
      {PNV_FAULT_ALLOC, 1},  // 0: the handle
      {PNV_FAULT_ALLOC, 2},  // 1: the buffer
      {PNV_FAULT_LOCK, 1},   // 2: locking the buffer
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    MMIOINFO info{};
    PnvFaultArm(cases[i].kind, cases[i].nth, FALSE);
    EXPECT_EQ(mmioOpen(path_buffer, &info, MMIO_READWRITE | MMIO_CREATE | MMIO_ALLOCBUF), 0) << i;
    PnvFaultDisarm();
    EXPECT_EQ(info.wErrorRet, static_cast<UINT>(MMIOERR_OUTOFMEMORY)) << i;
    EXPECT_EQ(PnvOpenFileCount(), 0u) << i;
  }
  const DWORD before = PnvGlobalHandleCount();
  const HMMIO file = mmioOpen(path_buffer, nullptr, MMIO_READWRITE | MMIO_ALLOCBUF);
  EXPECT_EQ(PnvGlobalHandleCount(), before + 2) << "the handle and its buffer";
  mmioClose(file, 0);
}

}  // namespace
