/*
 * Sends real mouse input to a game window on a private X server and checks that the report counts
 * pointer events. The game runs on a second thread, because RunGame returns only when the game has
 * ended, while the test's own thread finds the window and drives the mouse.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>

#include "GameProcess.h"

namespace {

using E2e::RunCommand;
using E2e::RunGame;
using E2e::TempDir;

// The name goes into the shell command unquoted, so it must be a plain word.
bool HaveProgram(const std::string& name) {
    return RunCommand("command -v " + name + " >/dev/null 2>&1") == 0;
}

// A private X server for one test; it picks a free display number itself.
class Xvfb {
public:
    // Xvfb writes its display number and a newline to the pipe once it is ready: "7\n" becomes
    // ":7". On failure the display stays empty, which the test checks.
    Xvfb() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "600x1000x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            // Reached only when execlp fails; _exit skips the exit handlers and buffers copied
            // from the test process.
            _exit(127);
        }
        // With this end still open, a dead child would not end the pipe, and the poll would wait
        // its full 10 seconds.
        close(fds[1]);
        pollfd ready{fds[0], POLLIN, 0};
        std::string number;
        char c = 0;
        while (poll(&ready, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~Xvfb() {
        // After a failed fork pid_ is -1, and kill(-1) would signal every process the user may
        // signal.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

TEST(WindowInputTest, MousePressesInTheWindowReachTheEventSystem) {
    if (!HaveProgram("Xvfb") || !HaveProgram("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
    Xvfb x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    TempDir dir("input");
    // Under X, SDL talks to D-Bus, whose library keeps a buffer to the end; the sanitizer build is told.
    const std::vector<std::string> environment = {
        "DISPLAY=" + x.Display(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
        std::string("LSAN_OPTIONS=suppressions=") + BELLHOP_E2E_DIR + "/lsan.supp", E2e::kNoLeakCheck};

    // Three seconds of play; the presses come as soon as the window is on the screen.
    auto game = std::async(std::launch::async, [&] {
        // The captured references stay valid even on an early return: the future's destructor
        // waits for the run, and it is destroyed before the environment, the folder and the X
        // server.
        return RunGame({"--frames", "180", "--data-dir", (dir.Path() / "data").string()}, dir.Path(),
                       environment);
    });
    const std::string xdotool = "DISPLAY=" + x.Display() + " timeout 20 xdotool ";
    std::string window;
    RunCommand(xdotool + "search --sync --onlyvisible --name '^Bellhop$' 2>/dev/null | head -n 1", &window);
    while (!window.empty() && (window.back() == '\n' || window.back() == ' ')) window.pop_back();
    // Here get() waits for the game to end, so that its output can explain the failure.
    if (window.empty())
        FAIL() << "no Bellhop window appeared on " << x.Display() << ":\n" << game.get().output;
    const std::string id = " --window " + window + " ";
    // A drag like the joystick's finger, then a tap.
    EXPECT_EQ(RunCommand(xdotool + "mousemove" + id + "270 600 mousedown 1 mousemove" + id +
                         "320 520 mouseup 1 mousemove" + id + "100 100 click 1"),
              0);

    const auto run = game.get();
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.report["frames"], 180);
    EXPECT_GE(run.report["pointer_events"].get<int>(), 1) << run.output;
    EXPECT_EQ(run.report["errors"], 0) << run.output;
}

}  // namespace
