// The machine's drives from C to Z. Besides the boot drive, only those on a disk with an identifier are
// listed, which leaves out optical and network drives. Asking may wait for a slow drive. A name or a
// serial longer than its field holds is cut where a character ends.
#pragma once

#include "foundation/fm/path.h"

#include <cstdint>

namespace kvKalvoV9_9::FM {

/// A place in the walk over the drives.
struct KTDeviceIterator;

class KV_API KCDevice {
public:
    KCDevice();
    KCDevice(const KCDevice& other);
    KCDevice& operator=(const KCDevice& other);
    ~KCDevice();

    /// The volume's label or, without one, what the shell calls the drive.
    KV_INLINE_API KCFixedString<255> FriendlyName() const { return m_friendlyName; }
    /// The disk's serial with its letters in upper case: those of one byte, as the second byte of a
    /// character of two can be a letter's, and the character would become another. Empty for the boot
    /// drive.
    KV_INLINE_API KCFixedString<63>& DeviceId() { return m_deviceId; }
    KV_INLINE_API KCFixedString<63> DeviceId() const { return m_deviceId; }
    /// The drive's root.
    KV_INLINE_API const KCStPath& Path() const { return m_path; }

    // Windows has neither.
    KV_INLINE_API const KCFixedString<1023>& MountInfo() const { return m_mountInfo; }
    KV_INLINE_API KCFixedString<255> Description() const { return m_description; }

    KV_INLINE_API bool IsRemovable() const { return m_flags & kRemovable; }
    KV_INLINE_API bool IsWritable() const { return m_flags & kWritable; }
    KV_INLINE_API bool IsUnmountable() const { return m_flags & kUnmountable; }
    KV_INLINE_API bool IsBoot() const { return m_flags & kBoot; }
    KV_INLINE_API bool IsNetwork() const { return m_flags & kNetwork; }
    /// Never said of the boot drive.
    KV_INLINE_API bool IsUSB() const { return m_flags & kUSB; }

    /// All but the description.
    void clear();

private:
    friend struct KTDeviceIterator;

    static constexpr std::uint64_t kRemovable = 1;
    static constexpr std::uint64_t kWritable = 2;
    static constexpr std::uint64_t kUnmountable = 4;
    static constexpr std::uint64_t kBoot = 8;
    static constexpr std::uint64_t kNetwork = 16;
    static constexpr std::uint64_t kUSB = 32;

    KCFixedString<255> m_friendlyName;
    KCFixedString<63> m_deviceId;
    KCStPath m_path;
    std::uint64_t m_flags = 0;
    KCFixedString<1023> m_mountInfo;
    KCFixedString<255> m_description;
};

// eFMNoSuchVolume means that no drive is left, and leaves `device` as it is.

/// The iterator is the caller's to dispose of, whatever the result.
KV_API KTErr FindFirstDevice(KTDeviceIterator*& iterator, KCDevice& device);
KV_API KTErr FindNextDevice(KTDeviceIterator*& iterator, KCDevice& device);
/// Does not reset the variable.
KV_API KTErr DisposeDeviceIterator(KTDeviceIterator*& iterator);

/// The drive that holds the Windows system folder.
KV_API KTErr GetBootDevice(KCDevice& device);

} // namespace kvKalvoV9_9::FM
