#pragma once

#include <QByteArray>

#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quennel::test {

// Caps the size of files this process may write, so that a write fails part-way like on a full disk
// (whoever runs the test, root included). Restores the previous cap when it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit capped = m_previous;
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_previous); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous{};
};

// How a step run in a child process ended, and the bytes it handed back.
struct ChildRun {
    int signal = 0; // the signal that ended the child, 0 when it ran to its end
    QByteArray output;
};

// Runs the step in a child process of this test, so that whatever the step does that ends a program ends
// only the child, and the test can tell.
inline ChildRun runInChild(const std::function<QByteArray()> &step)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {-1, {}};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const QByteArray output = step();
        for (qsizetype done = 0; done < output.size();) {
            const ssize_t n = write(pipeEnds[1], output.constData() + done, size_t(output.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        _exit(0); // nothing of the test process's own ending runs in the child
    }
    close(pipeEnds[1]);
    ChildRun run;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return {-1, run.output};
    if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
    return run;
}

} // namespace quennel::test
