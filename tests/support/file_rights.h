#pragma once

// Permission bits that hold for whoever runs the tests, root included.
#include <QFile>
#include <QStringList>
#include <QTest>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace quennel::test {

// Gives up for good the rights by which an administrator passes over permission bits, so that the bits hold
// as they do for any user. True when no such right is left.
inline bool dropFileAccessOverrides()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        const unsigned bit = 1u << (capability % 32);
        data[capability / 32].effective &= ~bit;
        data[capability / 32].permitted &= ~bit;
        data[capability / 32].inheritable &= ~bit;
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

inline void setMode(const QString &path, mode_t mode)
{
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode) == 0);
}

// Folders and files of a case, made writable again when the case ends so that they can be removed.
class Modes {
public:
    Modes() = default;
    Modes(const Modes &) = delete;
    Modes &operator=(const Modes &) = delete;
    void set(const QString &path, mode_t mode)
    {
        setMode(path, mode);
        m_paths.prepend(path);
    }
    ~Modes()
    {
        for (const QString &path : std::as_const(m_paths))
            ::chmod(QFile::encodeName(path).constData(), 0755);
    }

private:
    QStringList m_paths;
};

} // namespace quennel::test
