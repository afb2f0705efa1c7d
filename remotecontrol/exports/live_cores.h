#pragma once

#include "remotecontrol/core/core.h"

/// The cores that hosts hold handles to. A handle is only an address, so it is looked up here
/// before anything is read through it.
namespace LiveCores {

/// Keeps a core from being destroyed. False for a handle that is not live.
class Use {
public:
    explicit Use(RPX_HANDLE handle);
    Use(const Use&) = delete;
    ~Use();

    explicit operator bool() const { return m_core && m_core->HasTag(); }
    KCRPCCore& operator*() const { return *m_core; }

private:
    KCRPCCore* m_core = nullptr;
};

/// From here on the host owns the core.
KCRPCCore& Add(std::unique_ptr<KCRPCCore> core);

/// Ends the handle, waits for its uses to end, and destroys the core. Once, and from outside any Use.
void Destroy(RPX_HANDLE handle);

} // namespace LiveCores
