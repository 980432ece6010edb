// Settings files shared between processes: one killed in the middle of
// WritePrivateProfileString leaves the file as it was before that write or
// as it is after it, never a mixture or a stump, and its scratch file goes
// with the next write; two writing at once keep each other's changes.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "kernel_profile.h"
#include "machine_root_fixture.h"

namespace {

constexpr const char* kFile = "C:\\BIG.INI";
constexpr const char* kHostFile = "c/BIG.INI";
constexpr size_t kValueLength = 300000;
constexpr const char* kScratchPrefix = ".BIG.INI.new-";

std::string content_with(char fill) {
  return "[Check]\r\nAlive=yes\r\n\r\n[Big]\r\nData=" + std::string(kValueLength, fill) + "\r\n";
}

// Writes the two values in turn until killed; tells the parent through the
// pipe once the first write is on disk.
[[noreturn]] void write_forever(int ready) {
  const std::string a(kValueLength, 'a');
  const std::string b(kValueLength, 'b');
  bool told = false;
  for (unsigned i = 0;; ++i) {
    if (!WritePrivateProfileString("Big", "Data", (i % 2 ? a : b).c_str(), kFile)) _exit(3);
    if (!told) {
      const char byte = 1;
      if (write(ready, &byte, 1) != 1) _exit(4);
      told = true;
    }
  }
}

class ProfileKill : public pnv::test::MachineRootTest {
 protected:
  // Writers' scratch files beside the settings file.
  size_t scratch_files() const {
    size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root() / "c"))
      n += entry.path().filename().string().starts_with(kScratchPrefix);
    return n;
  }
};

TEST_F(ProfileKill, TheFileIsAlwaysTheOldOrTheNewOne) {
  const std::string with_a = content_with('a');
  const std::string with_b = content_with('b');
  std::mt19937 random(20261220);
  int saw_a = 0, saw_b = 0;
  for (int round = 0; round < 20; ++round) {
    ASSERT_TRUE(WritePrivateProfileString("Check", "Alive", "yes", kFile));
    ASSERT_TRUE(WritePrivateProfileString("Big", "Data", std::string(kValueLength, 'a').c_str(), kFile));
    ASSERT_EQ(host_bytes(kHostFile), with_a);
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipe_ends[0]);
      write_forever(pipe_ends[1]);
    }
    close(pipe_ends[1]);
    char byte = 0;
    ASSERT_EQ(read(pipe_ends[0], &byte, 1), 1) << "the child wrote at least once";
    close(pipe_ends[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child stopped by itself, status " << status;

    const std::string now = host_bytes(kHostFile);
    ASSERT_TRUE(now == with_a || now == with_b)
        << "round " << round << ": " << now.size() << " bytes of something else";
    saw_a += now == with_a;
    saw_b += now == with_b;
    char alive[8];
    EXPECT_EQ(GetPrivateProfileString("Check", "Alive", "", alive, sizeof alive, kFile), 3) << round;
    EXPECT_LE(scratch_files(), 1u) << "round " << round << ": at most the killed writer's own";
    ASSERT_TRUE(WritePrivateProfileString("Check", "Alive", "checked", kFile));
    EXPECT_EQ(scratch_files(), 0u) << "round " << round << ": the next write removes what the killed writer left";
  }
  std::printf("file held the first value %d times, the second %d times\n", saw_a, saw_b);
}

// A scratch file that a living writer holds (here a process that made one
// under a writer's name and holds its lock, as a writer does in the middle
// of its write) is left alone; once that process is gone, the next write
// removes it.
TEST_F(ProfileKill, AHeldScratchFileStaysUntilItsWriterIsGone) {
  ASSERT_TRUE(WritePrivateProfileString("Check", "Alive", "yes", kFile));
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  const std::filesystem::path scratch =
      root() / "c" / (kScratchPrefix + std::to_string(child == 0 ? getpid() : child) + "-0");
  if (child == 0) {
    const int fd = open(scratch.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0666);
    const char byte = 1;
    if (fd < 0 || flock(fd, LOCK_EX) != 0 || write(pipe_ends[1], &byte, 1) != 1) _exit(1);
    for (;;) pause();
  }
  close(pipe_ends[1]);
  char byte = 0;
  ASSERT_EQ(read(pipe_ends[0], &byte, 1), 1) << "the child holds its scratch file";
  close(pipe_ends[0]);

  EXPECT_TRUE(WritePrivateProfileString("Check", "Alive", "held", kFile));
  EXPECT_TRUE(std::filesystem::exists(scratch)) << "its writer still holds it";
  kill(child, SIGKILL);
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  EXPECT_TRUE(WritePrivateProfileString("Check", "Alive", "gone", kFile));
  EXPECT_FALSE(std::filesystem::exists(scratch)) << "its writer is gone";
  EXPECT_EQ(scratch_files(), 0u);
}

// Two programs adding keys to one file at the same time: every key of both
// ends up in it.
TEST_F(ProfileKill, ProgramsWritingAtOnceLoseNoChanges) {
  constexpr int kKeys = 150;
  auto add_keys = [](char writer) {
    for (int i = 0; i < kKeys; ++i) {
      const std::string key = std::string(1, writer) + std::to_string(i);
      if (!WritePrivateProfileString("Shared", key.c_str(), "1", kFile)) return false;
    }
    return true;
  };
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(add_keys('c') ? 0 : 1);
  EXPECT_TRUE(add_keys('p'));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (char writer : {'c', 'p'}) {
    for (int i = 0; i < kKeys; ++i) {
      const std::string key = std::string(1, writer) + std::to_string(i);
      EXPECT_EQ(GetPrivateProfileInt("Shared", key.c_str(), 0, kFile), 1u) << key;
    }
  }
}

}  // namespace
