// The threading that the compiler's runtime asks for inside the DLL: guarded statics, unwinding,
// each thread's current exception, and the clocks.
//
// The compiler's own thread library is made for programs. Each time a DLL with it is unloaded it leaves
// handles, memory and a thread-local slot behind, and at a process's exit it may wait for a lock whose
// holder Windows has already ended. These few functions take its place; to link anything that needs
// more of it is an error of duplicate symbols.
#include <pthread.h>
#include <windows.h>

#include <bit>
#include <cerrno>
#include <cstdlib>

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

// The runtime's locks are rare and brief, so one of ours serves them all and none needs destroying.
SRWLOCK lock = SRWLOCK_INIT;
CONDITION_VARIABLE released = CONDITION_VARIABLE_INIT;
CONDITION_VARIABLE signalled = CONDITION_VARIABLE_INIT;

/// The process is ending, and this is its last thread.
bool exiting = false;

// States of a mutex or a once flag. Any other value, as their initialisers give, means free.
constexpr int kTaken = 1;
constexpr int kDone = 2;
constexpr int kFree = 0;

DWORD slot = FLS_OUT_OF_INDEXES;
void (*destroyValue)(void*) = nullptr;

int Locked(auto step)
{
    if (!exiting) {
        AcquireSRWLockExclusive(&lock);
        step();
        ReleaseSRWLockExclusive(&lock);
    }
    return 0;
}

/// Waits for its turn, and takes it unless the thing is done.
bool Take(auto& state)
{
    while (state == kTaken)
        SleepConditionVariableSRW(&released, &lock, INFINITE, 0);
    if (state != kDone)
        state = kTaken;
    return state == kTaken;
}

void Leave(auto& state, int as)
{
    state = as;
    WakeAllConditionVariable(&released);
}

void WINAPI DestroyValue(void* value)
{
    if (value && destroyValue)
        destroyValue(value);
}

// Freeing the slot destroys each thread's value.
void ReleaseRuntime()
{
    if (exiting)
        return;
    if (slot != FLS_OUT_OF_INDEXES)
        FlsFree(slot);
    __gnu_cxx::__freeres(); // the reserve for throwing without memory
}

// Registered first, so that it runs last: static destructors still use the runtime.
[[gnu::constructor(101)]] void ScheduleRelease()
{
    std::atexit(ReleaseRuntime);
}

} // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* processIsEnding)
{
    if (reason == DLL_PROCESS_DETACH)
        exiting = processIsEnding != nullptr;
    return TRUE;
}

int pthread_mutex_init(pthread_mutex_t* mutex, const pthread_mutexattr_t*)
{
    *mutex = kFree;
    return 0;
}

int pthread_mutex_destroy(pthread_mutex_t*)
{
    return 0;
}

int pthread_mutex_lock(pthread_mutex_t* mutex)
{
    return Locked([=] { Take(*mutex); });
}

int pthread_mutex_unlock(pthread_mutex_t* mutex)
{
    return Locked([=] { Leave(*mutex, kFree); });
}

int pthread_cond_wait(pthread_cond_t*, pthread_mutex_t* mutex)
{
    return Locked([=] {
        Leave(*mutex, kFree);
        SleepConditionVariableSRW(&signalled, &lock, INFINITE, 0);
        Take(*mutex);
    });
}

int pthread_cond_broadcast(pthread_cond_t*)
{
    return Locked([] { WakeAllConditionVariable(&signalled); });
}

int pthread_once(pthread_once_t* once, void (*function)())
{
    bool ours = false;
    Locked([&] { ours = Take(*once); });
    if (exiting && *once == kFree) {
        *once = kDone;
        ours = true;
    }
    if (ours) {
        function();
        Locked([=] { Leave(*once, kDone); });
    }
    return 0;
}

// The runtime keeps all its thread-local variables behind a single key.
int pthread_key_create(pthread_key_t* key, void (*destroy)(void*))
{
    if (slot != FLS_OUT_OF_INDEXES)
        return EAGAIN;
    destroyValue = destroy;
    *key = slot = FlsAlloc(DestroyValue);
    return slot == FLS_OUT_OF_INDEXES ? EAGAIN : 0;
}

void* pthread_getspecific(pthread_key_t key)
{
    const DWORD lastError = GetLastError();
    void* const value = FlsGetValue(key);
    SetLastError(lastError);
    return value;
}

int pthread_setspecific(pthread_key_t key, const void* value)
{
    return FlsSetValue(key, const_cast<void*>(value)) ? 0 : ENOMEM;
}

// For std::chrono's clocks.
int clock_gettime(clockid_t clock, timespec* time)
{
    LARGE_INTEGER ticks, perSecond;
    if (clock == CLOCK_MONOTONIC) {
        QueryPerformanceCounter(&ticks);
        QueryPerformanceFrequency(&perSecond);
    } else {
        constexpr LONGLONG year1970 = 116'444'736'000'000'000;
        FILETIME now;
        GetSystemTimeAsFileTime(&now);
        ticks.QuadPart = std::bit_cast<LONGLONG>(now) - year1970;
        perSecond.QuadPart = 10'000'000;
    }
    time->tv_sec = ticks.QuadPart / perSecond.QuadPart;
    time->tv_nsec = ticks.QuadPart % perSecond.QuadPart * 1'000'000'000 / perSecond.QuadPart;
    return 0;
}

} // extern "C"
