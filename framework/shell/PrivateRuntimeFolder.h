#pragma once

#include <QTemporaryDir>

#include <memory>

// The runtime folder of a run without a window. Qt's platform start asks for XDG_RUNTIME_DIR and warns
// on standard error when the session set none (a cron job, a shell over ssh). Where it is not set, this
// object makes a private folder (mode 0700, in the temporary folder), names it in XDG_RUNTIME_DIR for the
// run and removes it with everything in it when it goes; where it is set, it changes nothing.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder();
    ~PrivateRuntimeFolder();
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

private:
    std::unique_ptr<QTemporaryDir> m_folder;
};
