#pragma once

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace moravel::testing {

// A terminal of the test's own: what is written to terminal() is read back,
// unchanged (raw mode), from the other end.
class PseudoTerminal {
public:
    PseudoTerminal()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        m_terminal = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY);
        termios raw{};
        if (m_terminal < 0 || ::tcgetattr(m_terminal, &raw) != 0)
            return;
        ::cfmakeraw(&raw);
        ::tcsetattr(m_terminal, TCSANOW, &raw);
        ::fcntl(m_master, F_SETFL, O_NONBLOCK);
    }
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;
    ~PseudoTerminal()
    {
        closeTerminal();
        if (m_master >= 0)
            ::close(m_master);
    }

    bool made() const { return m_terminal >= 0; }
    int terminal() const { return m_terminal; }
    void closeTerminal()
    {
        if (m_terminal >= 0)
            ::close(m_terminal);
        m_terminal = -1;
    }
    // What reached the terminal so far; nothing waits for more.
    std::string shown() const
    {
        std::string text;
        char chunk[4096];
        for (ssize_t got; (got = ::read(m_master, chunk, sizeof chunk)) > 0;)
            text.append(chunk, size_t(got));
        return text;
    }

private:
    int m_master = -1;
    int m_terminal = -1;
};

} // namespace moravel::testing
