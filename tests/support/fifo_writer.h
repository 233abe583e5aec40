#pragma once

#include <QByteArray>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace moravel::testing {

// The program at the far end of a FIFO: writes `data` into it from its own
// thread once a reader has opened it. Without a reader for ten seconds it
// gives up; a reader that leaves early ends the writing, not the tests.
class FifoWriter {
public:
    FifoWriter(QByteArray path, QByteArray data)
        : m_thread([path = std::move(path), data = std::move(data)] { write(path, data); })
    {
    }
    ~FifoWriter() { m_thread.join(); }

private:
    static void write(const QByteArray &path, const QByteArray &data)
    {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr); // a broken pipe gives EPIPE to this thread
        int fd = -1;
        for (int tries = 0; fd < 0 && tries < 1000; ++tries) {
            fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK); // ENXIO until a reader comes
            if (fd < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (fd < 0)
            return;
        ::fcntl(fd, F_SETFL, 0);
        for (qsizetype done = 0; done < data.size();) {
            const ssize_t written = ::write(fd, data.constData() + done, data.size() - done);
            if (written <= 0)
                break;
            done += written;
        }
        ::close(fd);
    }

    std::thread m_thread;
};

} // namespace moravel::testing
