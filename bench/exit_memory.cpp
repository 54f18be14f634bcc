// Runs a command and reports its memory as it ends, just before its pages are let go: the dirty
// pages (private and shared dirty, as the phone counts an extension's memory) and the resident set,
// from /proc/PID/smaps_rollup, in KiB, as one JSON object on standard output. The command's own
// standard output is discarded. Exits 1 when the command cannot be watched or does not succeed.
//
//   exit_memory COMMAND [ARGUMENT...]

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

// The fields of smaps_rollup, in KiB.
std::map<std::string, long> rollupOf(pid_t pid) {
    std::map<std::string, long> fields;
    std::ifstream file("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string name;
        long kib = 0;
        if (words >> name >> kib && name.size() > 1 && name.back() == ':') {
            fields[name.substr(0, name.size() - 1)] = kib;
        }
    }
    return fields;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: exit_memory COMMAND [ARGUMENT...]\n", stderr);
        return 2;
    }
    const pid_t child = ::fork();
    if (child < 0) return 1;
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, STDOUT_FILENO);
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);
        ::execvp(argv[1], argv + 1);
        ::_exit(127);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return 1;
    if (::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_TRACEEXEC) != 0) {
        std::perror("exit_memory: ptrace");
        ::kill(child, SIGKILL);
        return 1;
    }
    std::map<std::string, long> rollup;
    ::ptrace(PTRACE_CONT, child, nullptr, nullptr);
    while (::waitpid(child, &status, 0) == child) {
        if (WIFEXITED(status) || WIFSIGNALED(status)) break;
        int forwarded = 0;
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            rollup = rollupOf(child);
        } else if (status >> 8 != (SIGTRAP | (PTRACE_EVENT_EXEC << 8))) {
            forwarded = WSTOPSIG(status);
        }
        ::ptrace(PTRACE_CONT, child, nullptr, reinterpret_cast<void*>(static_cast<long>(forwarded)));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "exit_memory: %s did not succeed\n", argv[1]);
        return 1;
    }
    if (!rollup.contains("Rss")) {
        std::fputs("exit_memory: no smaps_rollup was read\n", stderr);
        return 1;
    }
    std::printf("{\"rss_kib\": %ld, \"private_dirty_kib\": %ld, \"shared_dirty_kib\": %ld}\n", rollup["Rss"],
                rollup["Private_Dirty"], rollup["Shared_Dirty"]);
    return 0;
}
