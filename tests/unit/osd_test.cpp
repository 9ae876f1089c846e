#include <gtest/gtest.h>

#include "basic.h"
#include "osd.h"
#include "cstring.h"
#include "test_support.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <algorithm>
#include <csignal>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace garvek_test;

namespace {

namespace fs = std::filesystem;

}  // namespace

TEST(osdTest, SeparatorsAndAbsoluteNames) {
  EXPECT_TRUE(osd_isConnectChar('/'));
  EXPECT_TRUE(osd_isConnectChar('\\'));
  EXPECT_FALSE(osd_isConnectChar(':'));
  EXPECT_TRUE(osd_isAbsolute("/usr/include"));
  EXPECT_TRUE(osd_isAbsolute("\\abs\\x.h"));
  EXPECT_TRUE(osd_isAbsolute("c:x.h"));
  EXPECT_FALSE(osd_isAbsolute("rel/x.h"));
  EXPECT_FALSE(osd_isAbsolute(""));
  EXPECT_FALSE(osd_isAbsolute(NULL));
}

TEST(osdTest, NextPathEntryWalksEntriesIncludingEmptyOnes) {
  const char *path = "a;;bc;";
  const char *cursor = path;
  const char *start = NULL;
  size_t len = 99;
  std::vector<std::string> entries;
  while (osd_nextPathEntry(&cursor, &start, &len)) entries.emplace_back(start, len);
  EXPECT_EQ(entries, (std::vector<std::string>{"a", "", "bc", ""}));
  EXPECT_EQ(len, 0u);
}

TEST(osdTest, FindOnPathTriesEachEntryInOrder) {
  ScratchDir d("osd");
  std::string lib = d.path + "/lib";
  std::string found = d.file("lib/name.kvd");
  d.file("other/name.kvd");
  std::string path = d.path + "/nothere;" + lib + ";" + d.path + "/other";
  cstring out = NULL;
  EXPECT_EQ(osd_findOnPath(path.c_str(), "name.kvd", &out), OSD_FILEFOUND);
  EXPECT_EQ(take(out), found);

  out = NULL;
  EXPECT_EQ(osd_findOnPath(path.c_str(), "absent.kvd", &out), OSD_FILENOTFOUND);
  EXPECT_EQ(out, nullptr);
}

TEST(osdTest, FindOnPathWithAbsoluteNameOrNoPathTriesTheNameOnly) {
  ScratchDir d("osd");
  std::string abs = d.file("x.h");
  std::string path = d.path + "/elsewhere";
  cstring out = NULL;
  EXPECT_EQ(osd_findOnPath(path.c_str(), abs.c_str(), &out), OSD_FILEFOUND);
  EXPECT_EQ(take(out), abs);
  out = NULL;
  EXPECT_EQ(osd_findOnPath(NULL, abs.c_str(), &out), OSD_FILEFOUND);
  EXPECT_EQ(take(out), abs);
  out = NULL;
  EXPECT_EQ(osd_findOnPath("", (abs + ".no").c_str(), &out), OSD_FILENOTFOUND);

  /* with a path set the bare relative name is not tried */
  std::string here = fs::current_path().string();
  ASSERT_EQ(chdir(d.path.c_str()), 0);
  out = NULL;
  EXPECT_EQ(osd_findOnPath(path.c_str(), "x.h", &out), OSD_FILENOTFOUND);
  ASSERT_EQ(chdir(here.c_str()), 0);
}

TEST(osdTest, FindOnPathEmptyEntryMeansRootDirectory) {
  cstring out = NULL;
  /* ";" holds two empty entries; the candidate is "/" followed by the name */
  EXPECT_EQ(osd_findOnPath(";", "etc/passwd", &out), OSD_FILEFOUND);
  EXPECT_EQ(take(out), "/etc/passwd");
}

/* An entry too long for the name is skipped and the search goes on; a
** name too long for any entry is refused. */
TEST(osdTest, FindOnPathSkipsTooLongEntries) {
  std::string longdir(1020, 'd');
  cstring out = NULL;
  /* 1021 + 3 + 2 > 1024: skipped, and nothing else to search */
  EXPECT_EQ(osd_findOnPath(("/" + longdir).c_str(), "abc", &out), OSD_FILENOTFOUND);
  EXPECT_EQ(out, nullptr);
  /* 1018 + 3 + 2 is tried (and not found) */
  EXPECT_EQ(osd_findOnPath(("/" + std::string(1017, 'd')).c_str(), "abc", &out), OSD_FILENOTFOUND);
  /* the entry after a skipped one is searched */
  EXPECT_EQ(osd_findOnPath(("/" + std::string(40000, 'd') + ";/etc").c_str(), "passwd", &out), OSD_FILEFOUND);
  EXPECT_EQ(take(out), "/etc/passwd");
  out = NULL;
  EXPECT_EQ(osd_findOnPath("/etc", std::string(1023, 'n').c_str(), &out), OSD_PATHTOOLONG);
  EXPECT_EQ(out, nullptr);
}

TEST(osdTest, DirectoriesAreNotFiles) {
  ScratchDir d("osd");
  d.file("sub/inner");
  EXPECT_FALSE(osd_fileExists((d.path + "/sub").c_str()));
  EXPECT_TRUE(osd_fileExists((d.path + "/sub/inner").c_str()));
  EXPECT_TRUE(osd_fileIsReadable((d.path + "/sub/inner").c_str()));
  EXPECT_FALSE(osd_fileExists(NULL));
  cstring out = NULL;
  EXPECT_EQ(osd_findOnPath(d.path.c_str(), "sub", &out), OSD_FILENOTFOUND);
}

/* Why a file does not open: what the reports of files that cannot be read
** name (a file without read permission only when not run as root, who
** reads it all the same). */
TEST(osdTest, ReadErrorTellsWhy) {
  ScratchDir d("osd");
  d.file("sub/inner");
  std::string locked = d.file("locked.rc", "+boolint\n", 0200);
  std::string fifo = d.path + "/p.rc";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct { std::string name; int err; } cases[] = {
      {d.path + "/sub/inner", 0},
      {d.path + "/sub", EISDIR},
      {d.path + "/absent.rc", ENOENT},
      {d.path + "/sub/inner/below.rc", ENOTDIR},
      {fifo, ENXIO},
      {locked, geteuid() == 0 ? 0 : EACCES},
  };
  for (auto &c : cases) EXPECT_EQ(osd_readError(c.name.c_str()), c.err) << c.name;
}

/* A device that never ends is read up to a bound (16 MiB), then the
** stream fails; an empty device ends at once. */
TEST(osdTest, DevicesAreReadUpToABound) {
  FILE *f = osd_openForReading("/dev/zero");
  ASSERT_NE(f, nullptr);
  std::vector<char> buf(1 << 16);
  size_t total = 0, n;
  while ((n = fread(buf.data(), 1, buf.size(), f)) > 0 && total <= ((size_t)64 << 20)) total += n;
  EXPECT_EQ(total, (size_t)16 << 20);
  EXPECT_TRUE(ferror(f));
  EXPECT_EQ(fclose(f), 0);
  f = osd_openForReading("/dev/null");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(fgetc(f), EOF);
  EXPECT_FALSE(ferror(f));
  EXPECT_EQ(fclose(f), 0);
}

/* A FIFO with no writer would hold an ordinary open forever: it is refused
** at once, as is a socket; a regular file opens for blocking reads. */
TEST(osdTest, PipesAreRefusedWithoutWaiting) {
  ScratchDir d("osd");
  std::string fifo = d.path + "/p.h";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(osd_openForReading(fifo.c_str()), nullptr);
  EXPECT_FALSE(osd_fileExists(fifo.c_str()));
  EXPECT_FALSE(osd_fileIsReadable(fifo.c_str()));
  errno = 0;
  EXPECT_EQ(osd_openReadOnly(fifo.c_str()), -1);
  EXPECT_EQ(errno, ENXIO);

  d.file("f.c");
  int fd = osd_openReadOnly((d.path + "/f.c").c_str());
  ASSERT_GE(fd, 0);
  EXPECT_FALSE(osd_isStreamFd(fd));
  EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
  EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
  close(fd);
  int p[2];
  ASSERT_EQ(pipe(p), 0);
  EXPECT_TRUE(osd_isStreamFd(p[0]));
  close(p[0]);
  close(p[1]);
  errno = 0;
  EXPECT_EQ(osd_openReadOnly((d.path + "/none.c").c_str()), -1);
  EXPECT_EQ(errno, ENOENT);
}

TEST(osdTest, ExecutableSearchAlongHostPath) {
  ScratchDir d("osd");
  d.file("plain/fyx", "data\n", 0644);
  std::string exe = d.file("bin/fyx", "#!/bin/sh\n", 0755);
  fs::create_directories(d.path + "/dir/fyx");
  EXPECT_TRUE(osd_isExecutable(exe.c_str()));
  EXPECT_FALSE(osd_isExecutable((d.path + "/plain/fyx").c_str()));
  EXPECT_FALSE(osd_isExecutable((d.path + "/dir/fyx").c_str()));

  std::string path = d.path + "/plain:" + d.path + "/dir:" + d.path + "/bin";
  EnvSetting env("GARVEK_TEST_EXEPATH", path.c_str());
  cstring out = NULL;
  EXPECT_EQ(osd_getExePath("GARVEK_TEST_EXEPATH", "fyx", &out), OSD_FILEFOUND);
  EXPECT_EQ(take(out), exe);
  out = NULL;
  EXPECT_EQ(osd_getExePath("GARVEK_TEST_EXEPATH", "nothing", &out), OSD_FILENOTFOUND);

  /* an unset variable: the bare name */
  EnvSetting unset("GARVEK_TEST_NOPATH", NULL);
  out = NULL;
  EXPECT_EQ(osd_getExePath("GARVEK_TEST_NOPATH", exe.c_str(), &out), OSD_FILEFOUND);
  EXPECT_EQ(take(out), exe);
}

TEST(osdTest, SystemRunsWithoutShellAndRedirectsOutput) {
  ScratchDir d("osd");
  std::string out = d.path + "/out.txt";
  const char *argv[] = {"echo", "a b", "$HOME", "*", ";", "x", NULL};
  EXPECT_EQ(osd_system(argv, out.c_str()), 0);
  std::ifstream in(out);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "a b $HOME * ; x\n");
  struct stat st;
  ASSERT_EQ(stat(out.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  const char *fail[] = {"false", NULL};
  EXPECT_EQ(osd_system(fail, NULL), 1);
  const char *missing[] = {"/nonexistent/garvek-no-such-program", NULL};
  int rc = osd_system(missing, NULL);
  EXPECT_TRUE(rc == -1 || rc == 127) << rc;
  EXPECT_EQ(osd_system(NULL, NULL), -1);
}

TEST(osdTest, EnvironmentAndNames) {
  EnvSetting set("GARVEK_TEST_VAR", "value");
  EnvSetting unset("GARVEK_TEST_UNSET", NULL);
  EXPECT_STREQ(osd_getEnvironmentVariable("GARVEK_TEST_VAR"), "value");
  EXPECT_EQ(osd_getEnvironmentVariable("GARVEK_TEST_UNSET"), nullptr);
  EXPECT_STREQ(osd_getEnvironment("GARVEK_TEST_UNSET", "dflt"), "dflt");
  EXPECT_STREQ(osd_getEnvironment("GARVEK_TEST_VAR", "dflt"), "value");
  EXPECT_EQ(osd_getPid(), (int)getpid());
  EXPECT_EQ(take(osd_copyDefinition("X=1")), "X=1");

  struct { const char *path; const char *root; } roots[] = {
      {"a/b\\c.d.e", "c.d"}, {"dir/name", "name"}, {"plain.kvi", "plain"},
      {"x.y/noext", "noext"}, {"", ""}};
  for (const auto &r : roots) EXPECT_EQ(take(osd_fileRoot(r.path)), r.root) << r.path;
}

TEST(osdDeathTest, FailedRemovalIsReported) {
  EXPECT_IN_CHILD([&] {
    std::string err = compactStderr([] { osd_unlink("/nonexistent-dir-garvek/file"); });
    return err.find("Cannotremovetemporaryfile:/nonexistent-dir-garvek/file(Nosuchfileordirectory)")
           != std::string::npos;
  });
}

namespace {

std::string contents(const std::string &name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/* The names in dir, sorted. */
std::vector<std::string> namesIn(const std::string &dir) {
  std::vector<std::string> names;
  for (const auto &e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

/* Writes text to name as a whole file; the system's reason or 0. */
int writeWhole(const std::string &name, const std::string &text) {
  int err = -1;
  osd_wholeFile w = osd_createWhole(name.c_str(), &err);
  if (w == NULL) return err;
  fputs(text.c_str(), osd_wholeStream(w));
  return osd_finishWhole(w);
}

} // namespace

/* The old file stays as it was until the new one is complete, which then
** takes its place (and its permissions); an abandoned one leaves nothing. */
TEST(osdTest, WholeFileReplacesTheOldOneOnlyWhenFinished) {
  ScratchDir d("whole");
  std::string lib = d.file("team.kvd", "old\n", 0640);

  int err = -1;
  osd_wholeFile w = osd_createWhole(lib.c_str(), &err);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(err, 0);
  fputs("new\n", osd_wholeStream(w));
  fflush(osd_wholeStream(w));
  EXPECT_EQ(contents(lib), "old\n");
  EXPECT_EQ(namesIn(d.path).size(), 2u); /* the new file lies beside it */
  EXPECT_EQ(osd_finishWhole(w), 0);
  EXPECT_EQ(contents(lib), "new\n");
  EXPECT_EQ(namesIn(d.path), std::vector<std::string>{"team.kvd"});
  struct stat st;
  ASSERT_EQ(stat(lib.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  w = osd_createWhole(lib.c_str(), &err);
  ASSERT_NE(w, nullptr);
  fputs("lost\n", osd_wholeStream(w));
  osd_abandonWhole(w);
  EXPECT_EQ(contents(lib), "new\n");
  EXPECT_EQ(namesIn(d.path), std::vector<std::string>{"team.kvd"});

  /* a new name, in a folder of its own */
  std::string sub = d.path + "/sub";
  fs::create_directories(sub);
  EXPECT_EQ(writeWhole(sub + "/made.kvs", "made\n"), 0);
  EXPECT_EQ(contents(sub + "/made.kvs"), "made\n");
  EXPECT_EQ(namesIn(sub), std::vector<std::string>{"made.kvs"});
}

/* What a name stands for decides how it is written. */
TEST(osdTest, WholeFileFollowsLinksWritesDevicesInPlaceAndRefusesFolders) {
  ScratchDir d("whole");
  std::string target = d.file("real.kvh", "old\n");
  std::string link = d.path + "/link.kvh";
  ASSERT_EQ(symlink("real.kvh", link.c_str()), 0);
  EXPECT_EQ(writeWhole(link, "new\n"), 0);
  struct stat st;
  ASSERT_EQ(lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode)); /* the link stays, its file is replaced */
  EXPECT_EQ(contents(target), "new\n");
  EXPECT_EQ(namesIn(d.path), (std::vector<std::string>{"link.kvh", "real.kvh"}));

  /* a device is written where it is, never replaced (a write that fails
  ** is answered) */
  ASSERT_EQ(stat("/dev/null", &st), 0);
  ASSERT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_EQ(writeWhole("/dev/null", "text\n"), 0);
  ASSERT_EQ(stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  if (stat("/dev/full", &st) == 0 && S_ISCHR(st.st_mode)) {
    EXPECT_EQ(writeWhole("/dev/full", "text\n"), ENOSPC);
  }

  struct {
    std::string name;
    int err;
  } refused[] = {
      {d.path, EISDIR},
      {d.path + "/absent/x.kvd", ENOENT},
  };
  for (const auto &r : refused) {
    int err = 0;
    EXPECT_EQ(osd_createWhole(r.name.c_str(), &err), nullptr) << r.name;
    EXPECT_EQ(err, r.err) << r.name;
  }
  EXPECT_EQ(namesIn(d.path), (std::vector<std::string>{"link.kvh", "real.kvh"}));
}

/* An interrupt while a file is being written whole leaves the old file and
** no new one. */
TEST(osdDeathTest, InterruptLeavesTheOldFileAndNoNewOne) {
  ScratchDir d("whole");
  std::string lib = d.file("team.kvd", "old\n");
  EXPECT_EXIT(
      {
        int err = 0;
        osd_wholeFile w = osd_createWhole(lib.c_str(), &err);
        if (w == NULL) _exit(1);
        for (int i = 0; i < 10000; i++) fputs("new line of the library\n", osd_wholeStream(w));
        signal(SIGINT, llmain_signalHandler);
        raise(SIGINT);
      },
      ::testing::ExitedWithCode(8), "^\\*\\*\\* Interrupt\n$");
  EXPECT_EQ(contents(lib), "old\n");
  EXPECT_EQ(namesIn(d.path), std::vector<std::string>{"team.kvd"});
}
