/* Praxitone Remote: how a mixing console drives the Praxitone plug-in rack host.
 *
 * This header is the whole contract of PraxitoneRemote.dll (32-bit Windows). It compiles as C and
 * as C++. Link the import library, or load the DLL and look the functions up by their plain names:
 *
 *     HMODULE module = LoadLibraryA("PraxitoneRemote.dll");
 *     RPXInitEx_t* init = (RPXInitEx_t*)(void (*)(void))GetProcAddress(module, "RPXInitEx");
 *
 * LIFE    RPXInitEx gives a handle, every other function takes it, RPXRelease ends it. Release
 *         every handle before unloading the DLL, and call nothing here from DllMain.
 *
 * CALLS   Each function is marked as one of two kinds.
 *         [command]  Returns RPX_OK once the rack host has accepted the order. The outcome comes
 *                    later (possibly before the call returns), once, through completionProc.
 *                    Do not expect a completion after any other result, and mind that one can
 *                    also be the rack host's report of its start (see RPXInitEx).
 *                    When the library gives up the connection that an accepted order went out on
 *                    (the link is lost, the rack host says goodbye, calls back anew or crashes, a
 *                    new connection has to greet it again, or the handle is released), the order
 *                    still waiting ends with RPX_LINK_DOWN: its outcome is unknown, so look at what
 *                    it was to change. A completion that the rack host sends for it later is
 *                    dropped. A command whose connection is given up before the rack host has
 *                    accepted it answers RPX_LINK_DOWN itself, and then no completion comes.
 *         [getter]   Waits for the answer. It gives up with RPX_REMOTE_CALL_FAILED when the rack
 *                    host has not taken the request within 10 s (20 s when a ping was under way),
 *                    and with RPX_TIMEOUT when it took it and then gave no news for 2 s, where
 *                    each progress report is news. So a rack host that has stopped answering
 *                    holds the calling thread for 22 s at most: call getters from a thread that
 *                    may wait that long.
 *                    Once the rack host has accepted the request, completionProc gets the same
 *                    result on the calling thread before the getter returns: after the answer, the
 *                    rack host's refusal or RPX_TIMEOUT alike. A getter that sent nothing, or whose
 *                    hand-over failed (RPX_REMOTE_CALL_FAILED or RPX_INTERNAL_ERROR from the call
 *                    itself), reports no completion.
 *                    The out parameter is written only on RPX_OK. An answer of the rack host's
 *                    that could not be read makes the result RPX_REMOTE_CALL_FAILED, here and
 *                    wherever a command waits for one.
 *         Either kind can answer RPX_NOT_INITIALIZED, RPX_NOT_READY, RPX_LINK_DOWN or RPX_BUSY,
 *         and then nothing was sent; RPX_BAD_ARGUMENT, and then nothing was sent unless it is the
 *         rack host's answer to a getter or to what a command waited for; or RPX_REMOTE_CALL_FAILED
 *         or RPX_INTERNAL_ERROR, and then the order may or may not have arrived. Handing over takes
 *         10 s at most, after any ping that is under way, which takes as long at most. Once the
 *         rack host has closed the connection, or a call has run out of time on it, calls answer
 *         RPX_REMOTE_CALL_FAILED and send nothing until a ping, within about a second, has made a
 *         new one and told the rack host there where the console listens. A rack host that has
 *         answered nothing for a call's time-out counts as lost: the link is reported lost then
 *         (see praxitoneConnectionStatusProc), however busy the console keeps it.
 *
 * THREADS Any thread may call, a callback too. One call is in flight at a time: a second one gets
 *         RPX_BUSY instead of waiting, whichever thread it comes from; so does a call that has
 *         waited 2 s for the library to finish greeting the rack host. So make the calls from one
 *         thread, or through a queue of your own that one thread works off; calling again at once
 *         on RPX_BUSY only spins. Callbacks run with no lock of the library held, and several
 *         can run at once. Keep them short: the rack host's next message waits behind one, so a
 *         getter called from a callback may time out. No exception may leave a callback.
 *
 * MEMORY  Texts are 8-bit and NUL-terminated. No pointer may be NULL unless a function says so,
 *         and none is kept after the call. A text may be empty unless its function says that it
 *         refuses an empty one, with RPX_BAD_ARGUMENT at once; one that goes to the rack host goes
 *         even when empty, for the rack host to judge. A text field that the library fills is cut
 *         to fit, terminated and zero-padded.
 *
 * WARNING A record's count is what the rack host reported. IT CAN EXCEED THE ARRAY: limit it to
 *         the array's RPX_MAX_... before you loop.
 */
#ifndef RPX_H
#define RPX_H

#include <stddef.h>

#ifdef _WIN32
#define RPX_CALL __stdcall
#else
#define RPX_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define RPX_INTERFACE_VERSION 23

typedef void* RPX_HANDLE;

/* One byte, like a C++ bool: 0 is false. */
typedef unsigned char RPX_BOOL;

/* ---- Results ---------------------------------------------------------------------------------- */

/* The rack host's outcomes also use 8, 11, 12, 18 to 28 and 36 to 40, whose meanings are its own. */
enum RPX_RESULT {
    RPX_OK = 0,
    RPX_FAILED = 1, /* start-up failed, or the rack host gave a code we do not know */
    RPX_OUT_OF_MEMORY = 2,
    RPX_BAD_ARGUMENT = 3, /* also a handle that is not, or no longer, live */
    RPX_REGISTRY_FAILED = 4,
    RPX_START_FAILED = 5, /* the rack host could not start; through completionProc only */
    RPX_EXECUTABLE_MISSING = 13,
    RPX_TIMEOUT = 14,
    RPX_INTERNAL_ERROR = 15,
    RPX_SNAPSHOT_OUT_OF_RANGE = 16, /* not 0 to 999, or there is no previous or next one */
    RPX_SNAPSHOT_NOT_LISTED = 17,   /* beyond the list that the rack host gave */
    RPX_SAME_SNAPSHOT = 29,
    RPX_REMOTE_CALL_FAILED = 30, /* also when the rack host's answer could not be read */
    RPX_SHUTDOWN_REFUSED = 31,
    RPX_WRONG_MIRROR_STATE = 32,
    RPX_LINK_DOWN = 35,
    RPX_NOT_READY = -1,       /* the launched rack host has not reported its start */
    RPX_NOT_INITIALIZED = -2, /* it was shut down, or could not be started */
    RPX_BUSY = -4,
    RPX_RELEASE_REFUSED = -5,
    RPX_ALREADY_INITIALIZED = -6
};

/* ---- Flags, modes and states ------------------------------------------------------------------ */

enum RPX_FLAG {
    RPX_FLAG_LAUNCH = 1,        /* start and watch the rack host on this computer; else remote mode */
    RPX_FLAG_AUDIO_NETWORK = 2, /* be found as a node of the audio network; else by multicast */
    RPX_FLAG_IPV6 = 4
};

/* What each mode looks like is the rack host's business; these are the values that it takes. */
enum RPX_OPERATION_MODE { RPX_OPERATION_MODE_0 = 0, RPX_OPERATION_MODE_1 = 1 };
enum RPX_VIEW_MODE { RPX_VIEW_MODE_1 = 1, RPX_VIEW_MODE_2 = 2, RPX_VIEW_MODE_3 = 3 };
enum RPX_MIRRORING_MODE { RPX_MIRRORING_MODE_1 = 1, RPX_MIRRORING_MODE_2 = 2 };

enum RPX_DIRECTION { RPX_PREVIOUS = 1, RPX_NEXT = 2 };
enum RPX_GAIN_TYPE { RPX_GAIN_INPUT = 1, RPX_GAIN_OUTPUT = 2 };
enum RPX_SESSION_EVENT {
    RPX_SESSION_LOADED = 1,
    RPX_SESSION_NEW = 2,
    RPX_IMPORT_STARTED = 3,
    RPX_IMPORT_COMPLETED = 4
};
enum RPX_CRASH_STATE { RPX_CRASHED = 1, RPX_RECOVERED = 2 };

/* As mirrorStatusNotifyProc hears of a peer. Other values of the rack host are passed through. */
enum RPX_MIRROR_STATUS { RPX_MIRROR_ACTIVE = 0, RPX_MIRROR_ENDED = 1, RPX_MIRROR_BROKEN = 2 };

enum RPX_UNIT_STATUS {
    RPX_UNIT_NOT_STARTED = -1, /* the rack host has not reported its start */
    RPX_UNIT_ON = 0,
    RPX_UNIT_OFF = 1,
    RPX_UNIT_UNKNOWN = 3
};

/* As praxitoneConnectionStatusProc hears of the link. */
enum RPX_LINK_STATUS {
    RPX_DISCONNECTED = 0,
    RPX_CONNECTED = 1,
    RPX_CONNECTED_AFTER_CRASH = 2,          /* the rack host has called back after its own crash */
    RPX_CONNECTED_AFTER_NETWORK_FAILURE = 3 /* a ping found the lost link and greeted its rack host */
};

/* ---- Records ---------------------------------------------------------------------------------- */

enum {
    RPX_NAME_SIZE = 64,
    RPX_SHORT_NAME_SIZE = 5,
    RPX_CHANNEL_NAME_SIZE = 32,
    RPX_TEMPLATE_NAME_SIZE = 260,
    RPX_PATH_SIZE = 256,
    RPX_MACHINE_NAME_SIZE = 128,
    RPX_ADDRESS_SIZE = 64,

    RPX_MAX_RACKS = 64,
    RPX_MAX_SHORT_NAMES = 8,
    RPX_MAX_PRESETS = 128,
    RPX_MAX_SESSION_TEMPLATES = 16,
    RPX_MAX_SNAPSHOTS = 1000,
    RPX_CONSOLE_CHANNELS = 64
};

/* Each is an RPX_UNIT_STATUS. */
typedef struct RPX_SYSTEM_STATUS {
    int ioBox;
    int fgs; /* the audio network's server */
    int audio;
    int daw;
} RPX_SYSTEM_STATUS;

typedef struct RPX_CONNECTION_STATUS {
    char machineName[RPX_MACHINE_NAME_SIZE];
    char ipAddress[RPX_ADDRESS_SIZE];
    int status; /* RPX_LINK_STATUS */
    int port;
    int mirroringPort;
} RPX_CONNECTION_STATUS;

/* The numbered values are the rack host's, passed through. */
typedef struct RPX_RACK_INFO {
    int index;
    char name[RPX_NAME_SIZE];
    int startingInputChannel;
    int value1;
    int value3;
    int value6;
    int value2;
    int value4;
} RPX_RACK_INFO;

/* An older rack host leaves the short names and the extended text empty. */
typedef struct RPX_RACK_INFO_EX {
    RPX_RACK_INFO rack;
    char shortNames[RPX_MAX_SHORT_NAMES][RPX_SHORT_NAME_SIZE];
    char extendedText[RPX_NAME_SIZE];
} RPX_RACK_INFO_EX;

/* In these two, a count above RPX_MAX_RACKS comes with no entry filled at all. */
typedef struct RPX_RACKS_BATCH_INFO {
    int count;
    RPX_RACK_INFO racks[RPX_MAX_RACKS];
} RPX_RACKS_BATCH_INFO;

typedef struct RPX_RACKS_BATCH_INFO_EX {
    int count;
    RPX_RACK_INFO_EX racks[RPX_MAX_RACKS];
} RPX_RACKS_BATCH_INFO_EX;

/* In these three, a count beyond the array comes with the first entries. */
typedef struct RPX_PRESETS_LIST {
    int count;
    char names[RPX_MAX_PRESETS][RPX_NAME_SIZE];
} RPX_PRESETS_LIST;

typedef struct RPX_SESSION_TEMPLATES {
    int count;
    char names[RPX_MAX_SESSION_TEMPLATES][RPX_TEMPLATE_NAME_SIZE];
} RPX_SESSION_TEMPLATES;

typedef struct RPX_OCCUPIED_SNAPSHOTS {
    int count;
    char names[RPX_MAX_SNAPSHOTS][RPX_NAME_SIZE];
    int indexes[RPX_MAX_SNAPSHOTS];
} RPX_OCCUPIED_SNAPSHOTS;

/* The host fills the following ones. A name that fills its field needs no terminator. */
typedef struct RPX_SNAPSHOT_INFO {
    int index;
    char name[RPX_NAME_SIZE];
} RPX_SNAPSHOT_INFO;

/* Exactly `count` entries are read, so the record may end after them; a count of 0 or less reads
 * none and sends an empty batch. A count above RPX_MAX_SNAPSHOTS, more than the rack host holds, is
 * refused. */
typedef struct RPX_SNAPSHOTS_BATCH_INFO {
    int count;
    RPX_SNAPSHOT_INFO snapshots[RPX_MAX_SNAPSHOTS];
} RPX_SNAPSHOTS_BATCH_INFO;

typedef struct RPX_CONSOLE_CHANNEL_NAMES {
    char names[RPX_CONSOLE_CHANNELS][RPX_CHANNEL_NAME_SIZE];
} RPX_CONSOLE_CHANNEL_NAMES;

/* ---- Callbacks -------------------------------------------------------------------------------- */

/* Any entry may be NULL. `context` is RPXInitEx's pHostContext; other pointers are good during the
 * call. A callback runs on a thread of the library's notification server, and also on
 *   [caller]     the thread that is inside the call, for a getter or where a function says so
 *   [monitor]    the thread that pings the rack host, when it loses or regains the link
 *   [watcher]    the thread that watches a launched rack host, when that crashes
 *   [attention]  the thread that listens for the rack host while it starts or loads a session */
typedef struct RPX_CALLBACK_TABLE {
    /* A request, or the rack host of its own accord, is getting on. [caller] */
    void(RPX_CALL* progressProc)(void* context, int progress);
    /* A request has ended; or the rack host reports, in either mode, that it has started (RPX_OK) or
     * not (RPX_START_FAILED). The result is all that it says. [caller]; RPX_LINK_DOWN for a command
     * whose connection the library gave up comes from the thread that gave it up: [monitor],
     * [watcher], or the one that carries the rack host's goodbye or call back. */
    void(RPX_CALL* completionProc)(void* context, int result);
    /* The dirty state of the session or the snapshot changed; the two flags are the rack host's. */
    void(RPX_CALL* sessionOrSnapshotDirtyNotifyProc)(void* context, RPX_BOOL first, RPX_BOOL second);
    /* RPX_SESSION_LOADED or RPX_SESSION_NEW. */
    void(RPX_CALL* sessionLoadedNotifyProc)(void* context, int event);
    /* (RPX_CRASHED, -1) before the relaunch [watcher]; (RPX_RECOVERED, the rack host's code) after.
     * Also for a launched rack host that crashes before it has reported its start (see RPXInitEx). */
    void(RPX_CALL* crashRecoveryNotifyProc)(void* context, int state, int code);
    /* [monitor] [watcher] */
    void(RPX_CALL* audioStatusNotifyProc)(void* context, RPX_BOOL on);
    /* [monitor] */
    void(RPX_CALL* ioBoxStatusNotifyProc)(void* context, RPX_BOOL on);
    /* The value is the rack host's. */
    void(RPX_CALL* syncStatusNotifyProc)(void* context, int status);
    /* The audio network's server. [monitor] */
    void(RPX_CALL* fgsStatusNotifyProc)(void* context, RPX_BOOL on);
    /* The rack host asks the console to close. */
    void(RPX_CALL* closeConsoleNotifyProc)(void* context);
    /* The rack host needs the user. [attention] */
    void(RPX_CALL* praxitoneNeedsAttentionNotifyProc)(void* context);
    /* RPX_IMPORT_STARTED or RPX_IMPORT_COMPLETED. */
    void(RPX_CALL* importSessionNotifyProc)(void* context, int event);
    /* Whether the peer's session has to be transferred again. [caller] [monitor] */
    void(RPX_CALL* sessionRequireSyncNotifyProc)(void* context, const char* peerAddress, RPX_BOOL require);
    /* An RPX_MIRROR_STATUS. [monitor] */
    void(RPX_CALL* mirrorStatusNotifyProc)(void* context, const char* peerAddress, int status);
    /* [monitor] */
    void(RPX_CALL* dawStatusNotifyProc)(void* context, RPX_BOOL on);
    /* The racks have changed. */
    void(RPX_CALL* racksConfigChangedNotifyProc)(void* context, RPX_RACKS_BATCH_INFO* racks);
    /* The link has changed. The library's own first connection is not reported, in either mode:
     * RPX_CONNECTED comes only when the rack host calls back or sends its status, which it need not
     * do. So do not wait for it before a first call; calls go through once the link is up. A status
     * that says connected while the library holds no link, as after a goodbye, is not passed on:
     * the link returns once the rack host calls back or finds the console.
     * RPX_CONNECTED_AFTER_CRASH comes only from a rack host that calls back after its own restart.
     * A launched one that the library brings back is reported by crashRecoveryNotifyProc instead,
     * and the new link no more than the rack host confirms it (an RPX_DISCONNECTED comes first if
     * a ping noticed the crash before the watcher). Only with this entry set does a lost link also
     * report IO box, server, DAW and audio as off, and one mirror as broken. The library keeps one
     * peer: the last that the rack host reported RPX_MIRROR_ACTIVE, forgotten when it reports any
     * peer RPX_MIRROR_ENDED or RPX_MIRROR_BROKEN; a value passed through changes nothing, though it
     * may read as one of these. After this report of the link's return, unless the rack host called
     * back, the library removes that peer's mirror if the rack host still runs it, and no callback
     * tells of that. The removal waits for a call that is in flight to end; from then on until it
     * is over, a call answers RPX_BUSY and RPXRelease RPX_RELEASE_REFUSED. The
     * record is the library's and may change later. [monitor]
     * The link is lost when a ping fails, or when the rack host has had something to answer and
     * been heard from in no way for a call's time-out (10 s): heard are a reply to a call or a
     * ping and any call back, and the silence runs on from one call to the next. It is lost as well
     * when the rack host has taken a getter and then made no call of any kind to the console for
     * that time: no answer, however late, no progress, no notification. Then its replies still
     * arrive but its calls to the console do not, as when a firewall on the console's computer
     * blocks the notification port. A rack host that is merely slow is heard within that time and
     * stays linked. The link returns once a ping on a new connection is answered and the rack host
     * there has taken the console's greeting; after a loss of its calls, only once it calls the
     * console again. So the library, having greeted it, asks it for its operation mode, which it
     * answers by calling the console (no callback tells of that answer); until a call comes, calls
     * answer RPX_LINK_DOWN, and it is greeted and asked anew every 10 s. A rack host that ends the connection
     * and answers again before the next ping is greeted again with no report: the library cannot tell it from
     * one that dropped the connection and took it back, so a rack host started anew that quickly shows only
     * as its start report. The commands it was carrying end with RPX_LINK_DOWN all the same. */
    void(RPX_CALL* praxitoneConnectionStatusProc)(void* context, RPX_CONNECTION_STATUS* status);
    /* The rack host asks for the tempo. */
    void(RPX_CALL* tempoRequestProc)(void* context);
    /* The racks have changed; the two numbers are the rack host's. */
    void(RPX_CALL* racksConfigChangedNotifyExProc)(void* context, RPX_RACKS_BATCH_INFO_EX* racks, int first,
                                                   int second);
    /* The PressAndSpin control has a new owner. */
    void(RPX_CALL* pressAndSpinControlOwnershipProc)(void* context, int owner);
} RPX_CALLBACK_TABLE;

/* Declares a function and, for GetProcAddress, its type: RPXRelease and RPXRelease_t. */
#define RPX_FUNCTION(name, parameters)                                                                       \
    typedef int RPX_CALL name##_t parameters;                                                                \
    int RPX_CALL name parameters

/* ---- Starting and ending ---------------------------------------------------------------------- */

/* RPX_INTERFACE_VERSION of the DLL. At any time. */
RPX_FUNCTION(RPXQueryInterfaceVersion, (void));

/* Starts the library and returns without waiting for the rack host.
 *
 * In launch mode it runs PraxitoneVLCI.exe from the host program's folder, and again after every
 * crash; calls answer RPX_NOT_READY until completionProc has reported the start. In remote mode it
 * connects to the address in RemotePraxitone.config and lets the rack host find it on the named
 * adapter; calls answer RPX_LINK_DOWN until there is a link, and go through from then on. No
 * callback need tell when that is (see praxitoneConnectionStatusProc): try a call, and after
 * RPX_LINK_DOWN try again later. A file without an address, as a rack host's goodbye leaves it, has
 * the library wait until a rack host finds it by discovery or calls back of its own accord.
 *
 * A launched rack host is watched from its launch on, and may take as long as it needs to start.
 * Ending before its start report is ending all the same. A crash (an exit code other than 0) is
 * reported through crashRecoveryNotifyProc and followed by a new launch, whose start is reported
 * there as well, as RPX_RECOVERED, and not through completionProc. After an exit with code 0 nothing
 * is launched and no crash is reported: calls answer RPX_NOT_READY, and the handle can be released.
 * A start report that comes once its rack host has ended is no start.
 *
 * The first new launch after a crash comes at once. A rack host that keeps ending before it has run
 * a minute (one that refuses to start while another copy runs, say) is launched again after pauses
 * that double from 1 s up to 30 s, and each crash is reported once; after one that has run a minute,
 * the count starts again. During a pause calls answer RPX_NOT_READY, and release ends it.
 *
 * In remote mode too, the rack host's report of its start reaches completionProc: RPX_OK, or
 * RPX_START_FAILED. It comes whenever the rack host sends it, and nothing tells it from the outcome
 * of a command that is being waited for. After RPX_START_FAILED, in either mode, the handle is done
 * with: calls answer RPX_NOT_INITIALIZED, and the library lets go of the link. It connects, pings and
 * answers discovery no more, heeds no rack host that calls back or says goodbye (the configuration
 * file stays as it is), and takes no further start report. Release the handle, and start anew once
 * the rack host can start.
 *
 *   ppCoreHandle             receives the handle, before any callback can run; NULL after a failure,
 *                            unless it held a live handle, which it keeps
 *   pCallbackTable           is copied
 *   pHostContext             is handed back to every callback, and not used otherwise
 *   statusTimeoutInSeconds, pDefaultSessionFile, physicalMemoryThreshold, pRedirectionPath
 *                            go to a launched rack host; the file's name may hold no double quote
 *   pVendorId, pConsoleType, pConsoleName
 *                            tell the rack host who we are
 *   pDataPathForKalvo        the configuration file's folder; empty for the host program's
 *   pNicNameForDiscovery     the adapter's description as Windows gives it, or "localhost": such as
 *                            "Intel(R) Ethernet Connection I219-V", not a connection's name such as
 *                            "Ethernet". With a name that no adapter has, the console is found by
 *                            no rack host, and the trace says so
 *   flags                    RPX_FLAG bits
 *
 * ppCoreHandle, pCallbackTable, pHostContext and every text must not be NULL, or the result is
 * RPX_BAD_ARGUMENT: a console that needs no context passes the address of anything of its own.
 * Every text may be empty. Fails, leaving nothing running, with RPX_BAD_ARGUMENT, RPX_OUT_OF_MEMORY,
 * RPX_REGISTRY_FAILED, RPX_EXECUTABLE_MISSING, RPX_INTERNAL_ERROR or RPX_FAILED; and with
 * RPX_ALREADY_INITIALIZED, changing nothing, when *ppCoreHandle is live. */
RPX_FUNCTION(RPXInitEx, (RPX_HANDLE * ppCoreHandle, const RPX_CALLBACK_TABLE* pCallbackTable,
                         void* pHostContext, int statusTimeoutInSeconds, const char* pDefaultSessionFile,
                         int physicalMemoryThreshold, const char* pRedirectionPath, const char* pVendorId,
                         const char* pConsoleType, const char* pConsoleName, const char* pDataPathForKalvo,
                         const char* pNicNameForDiscovery, int flags));

/* RPXInitEx without an adapter, and with the flags RPX_FLAG_LAUNCH when launchPraxitone is true,
 * else none: remote mode, found by multicast, over IPv4. */
RPX_FUNCTION(RPXInit,
             (RPX_HANDLE * ppCoreHandle, const RPX_CALLBACK_TABLE* pCallbackTable, void* pHostContext,
              int statusTimeoutInSeconds, const char* pDefaultSessionFile, int physicalMemoryThreshold,
              RPX_BOOL launchPraxitone, const char* pRedirectionPath, const char* pVendorId,
              const char* pConsoleType, const char* pConsoleName, const char* pDataPathForKalvo));

/* [command] Asks the rack host to end. Once that completes with anything but RPX_SHUTDOWN_REFUSED,
 * calls answer RPX_NOT_INITIALIZED. The handle still has to be released. */
RPX_FUNCTION(RPXShutdown, (RPX_HANDLE core));

/* Ends the handle. After RPX_OK no callback runs and no thread is left. It waits for running
 * callbacks and, after a completed shutdown, up to 10 s for a launched rack host to end. Each
 * command still waiting for its outcome ends with RPX_LINK_DOWN, through completionProc on the
 * calling thread before RPX_OK returns; a call made from there with this handle answers
 * RPX_BAD_ARGUMENT.
 *
 * RPX_RELEASE_REFUSED leaves the handle as it was: a call is in flight, a launched rack host has
 * reported its start and has neither ended nor agreed to end while the link to it is up (shut it
 * down first), the caller is inside a callback, or a callback has not returned within 5 s (does it
 * wait for a lock that the caller holds?). A launched rack host that has not yet reported its start,
 * the first time or after a crash, is left running. So is one that no shutdown can reach while the
 * link to it is down (RPXShutdown answers RPX_LINK_DOWN), and release is then not refused: one that
 * has said goodbye (the library links to it again only when it calls back), or that has stopped
 * answering. One that has reported RPX_START_FAILED is to end by itself: the library watches it
 * no more, calls answer RPX_NOT_INITIALIZED, and release neither waits for it nor ends it. */
RPX_FUNCTION(RPXRelease, (RPX_HANDLE core));

/* Reads the last reported states without asking the rack host: no completion, never RPX_BUSY. Yet
 * like a request it answers RPX_NOT_INITIALIZED, RPX_NOT_READY or RPX_LINK_DOWN first, with the
 * record untouched. All four are RPX_UNIT_NOT_STARTED until the rack host has reported its start.
 * RPX_TIMEOUT, the record untouched, when the rack host has kept them locked for 2 s. */
RPX_FUNCTION(RPXGetSystemStatus, (RPX_HANDLE core, RPX_SYSTEM_STATUS* pSystemStatus));

/* ---- Sessions --------------------------------------------------------------------------------- */

/* [command] Loads by force; refuses an empty file name. With an address (else NULL or empty) the
 * file is that peer's transfer, and the completion is preceded by
 * sessionRequireSyncNotifyProc(address, false) whatever it says. */
RPX_FUNCTION(RPXLoadSession, (RPX_HANDLE core, const char* pFileName, const char* pTransferredFromIPAddress));
/* [command] Refuses an empty file name. */
RPX_FUNCTION(RPXLoadSessionEX, (RPX_HANDLE core, const char* pFileName, RPX_BOOL forcefully));
/* [command] Refuses an empty file name. */
RPX_FUNCTION(RPXSaveSession, (RPX_HANDLE core, const char* pFileName));
/* [command] Sends even an empty name. */
RPX_FUNCTION(RPXNewSession, (RPX_HANDLE core, const char* pSessionTemplateName));
/* [command] Sends even an empty name. */
RPX_FUNCTION(RPXDeleteSession, (RPX_HANDLE core, const char* pSessionName));
/* [command] Sends even empty names; an empty source is what RPXRenameCurrentSession sends. */
RPX_FUNCTION(RPXRenameSession, (RPX_HANDLE core, const char* pSourceName, const char* pTargetName));
/* [command] Sends even an empty name. */
RPX_FUNCTION(RPXRenameCurrentSession, (RPX_HANDLE core, const char* pTargetName));
/* [command] */
RPX_FUNCTION(RPXRecoverLastKnownGoodState, (RPX_HANDLE core));
/* [getter] Fills RPX_PATH_SIZE bytes, with backslashes as separators. */
RPX_FUNCTION(RPXGetSessionDirectoryPath, (RPX_HANDLE core, char* pSessionDirectoryPath));
/* [getter] */
RPX_FUNCTION(RPXGetSessionDirtyState, (RPX_HANDLE core, RPX_BOOL* pDirty));
/* [getter] */
RPX_FUNCTION(RPXGetListOfSessionTemplates,
             (RPX_HANDLE core, RPX_SESSION_TEMPLATES* pAvailableSessionTemplates));

/* ---- Snapshots, numbered 0 to 999 ------------------------------------------------------------- */

/* [command] RPX_SNAPSHOT_OUT_OF_RANGE at once outside 0 to 999; else it first waits for the list,
 * and RPX_SNAPSHOT_NOT_LISTED for a number beyond it. When the list cannot be had, it answers as a
 * getter would have failed (RPX_REMOTE_CALL_FAILED, RPX_TIMEOUT, the rack host's refusal), recalls
 * nothing and reports no completion. */
RPX_FUNCTION(RPXRecallSnapshot, (RPX_HANDLE core, int snapshotNumber));
/* [command] First waits for the current number, then recalls its neighbour as RPXRecallSnapshot
 * does. RPX_PREVIOUS goes back and any other value forward. RPX_NEXT alone also waits for the list
 * first, and answers RPX_SNAPSHOT_OUT_OF_RANGE at its last snapshot, where another value gets
 * RPXRecallSnapshot's RPX_SNAPSHOT_NOT_LISTED. RPX_SNAPSHOT_OUT_OF_RANGE when there is no current
 * snapshot or no neighbour within 0 to 999, or the failure of what it waited for. */
RPX_FUNCTION(RPXRecallPrevNextSnapshot, (RPX_HANDLE core, int snapshotRecallDirection));
/* [command] */
RPX_FUNCTION(RPXStoreSnapshot, (RPX_HANDLE core));
/* [command] RPX_BAD_ARGUMENT for a count above RPX_MAX_SNAPSHOTS, with no entry read and nothing sent. */
RPX_FUNCTION(RPXStoreSnapshotAs, (RPX_HANDLE core, const RPX_SNAPSHOTS_BATCH_INFO* pSnapshotsBatchInfo));
/* [command] RPX_BAD_ARGUMENT for a count above RPX_MAX_SNAPSHOTS, with no entry read and nothing sent. */
RPX_FUNCTION(RPXSetSnapshotName, (RPX_HANDLE core, const RPX_SNAPSHOTS_BATCH_INFO* pSnapshotsBatchInfo));
/* [command] Sends even an empty name. */
RPX_FUNCTION(RPXInsertSnapshot, (RPX_HANDLE core, int snapshotIndex, const char* pSnapshotName));
/* [command] At least one. Exactly numberOfSnapshots indexes are read from the list, which must hold
 * them all, and sent. A rack host takes a message of up to 1 MiB by default, room for 262128 indexes:
 * beyond that it refuses the order, and the call answers RPX_REMOTE_CALL_FAILED. A count above
 * 536870911, more than a 32-bit process can hold, is refused with RPX_BAD_ARGUMENT and nothing read. */
RPX_FUNCTION(RPXDeleteSnapshot, (RPX_HANDLE core, int numberOfSnapshots, const int* pListOfSnapshotIndexes));
/* [command] RPX_SAME_SNAPSHOT when the two are equal. */
RPX_FUNCTION(RPXMoveSnapshot, (RPX_HANDLE core, int srcSnapshotIndex, int destSnapshotIndex));
/* [command] */
RPX_FUNCTION(RPXDuplicateSnapshot, (RPX_HANDLE core, int snapshotIndex));
/* [command] */
RPX_FUNCTION(RPXHighlightSnapshot, (RPX_HANDLE core, int snapshotIndex));
/* [getter] Fills RPX_NAME_SIZE bytes. */
RPX_FUNCTION(RPXGetSnapshotName, (RPX_HANDLE core, int snapshotNumber, char* pSnapshotName));
/* [getter] */
RPX_FUNCTION(RPXGetListOfSnapshots, (RPX_HANDLE core, RPX_OCCUPIED_SNAPSHOTS* pOccupiedSnapshots));
/* [getter] -1 when there is no current snapshot. */
RPX_FUNCTION(RPXGetCurrentSnapshotNumber, (RPX_HANDLE core, int* pSnapshotNumber));

/* ---- Racks ------------------------------------------------------------------------------------ */

/* [getter] */
RPX_FUNCTION(RPXGetRacksInfo, (RPX_HANDLE core, RPX_RACKS_BATCH_INFO* pRacksBatchInfo));
/* [getter] */
RPX_FUNCTION(RPXGetRacksInfoEx, (RPX_HANDLE core, RPX_RACKS_BATCH_INFO_EX* pRacksBatchInfoEx));
/* [getter] Fills RPX_NAME_SIZE bytes. */
RPX_FUNCTION(RPXGetRackName, (RPX_HANDLE core, int rackIndex, char* pRackName));
/* [command] Sends even an empty name. */
RPX_FUNCTION(RPXSetRackName, (RPX_HANDLE core, int rackIndex, const char* pRackName));
/* [command] Any type but RPX_GAIN_INPUT means the output. */
RPX_FUNCTION(RPXSetRackGain, (RPX_HANDLE core, int rackIndex, int rackGainType, int gainValue));
/* [command] The states are the rack host's. The text may be NULL, which sends it empty. */
RPX_FUNCTION(RPXSetRackState,
             (RPX_HANDLE core, int rackIndex, int rackState, int stateValue, const char* pCharValue));
/* [command] */
RPX_FUNCTION(RPXShowRack, (RPX_HANDLE core, int startingChannelIndex));
/* [command] */
RPX_FUNCTION(RPXNavigateRack, (RPX_HANDLE core, int direction));

/* ---- Plug-ins and presets --------------------------------------------------------------------- */

/* [command] */
RPX_FUNCTION(RPXBypassPlugin, (RPX_HANDLE core, int rackIndex, int pluginIndex, RPX_BOOL bypassState));
/* [command] Sends even empty texts. */
RPX_FUNCTION(RPXControlPluginParameter,
             (RPX_HANDLE core, int rackIndex, int pluginIndex, const char* pluginFourCCCode,
              const char* paramIdentifier, double paramValue));
/* [command] */
RPX_FUNCTION(RPXShowPlugin, (RPX_HANDLE core));
/* [command] */
RPX_FUNCTION(RPXNavigatePlugin, (RPX_HANDLE core, int direction));
/* [getter] */
RPX_FUNCTION(RPXGetListOfPresets, (RPX_HANDLE core, int rackIndex, int pluginIndex, int presetsSection,
                                   RPX_PRESETS_LIST* pPresetsList));
/* [command] */
RPX_FUNCTION(RPXLoadPresetByIndex,
             (RPX_HANDLE core, int rackIndex, int pluginIndex, int presetsSection, int presetIndex));

/* ---- Modes, audio and the console's controls -------------------------------------------------- */

/* [command] An RPX_OPERATION_MODE. */
RPX_FUNCTION(RPXSetOperationMode, (RPX_HANDLE core, int operationMode));
/* [getter] */
RPX_FUNCTION(RPXGetOperationMode, (RPX_HANDLE core, int* pOperationMode));
/* [command] An RPX_VIEW_MODE, by pointer. */
RPX_FUNCTION(RPXSetViewMode, (RPX_HANDLE core, const int* viewMode));
/* [getter] */
RPX_FUNCTION(RPXGetViewMode, (RPX_HANDLE core, int* pViewMode));
/* [command] */
RPX_FUNCTION(RPXTurnAudioON, (RPX_HANDLE core));
/* [command] */
RPX_FUNCTION(RPXTurnAudioOFF, (RPX_HANDLE core));
/* [command] Reads the whole record: names[i] is console channel i's, for all RPX_CONSOLE_CHANNELS. */
RPX_FUNCTION(RPXGiveConsoleChannelsInfo,
             (RPX_HANDLE core, const RPX_CONSOLE_CHANNEL_NAMES* pConsoleChannelBatchInfo));
/* [command] By any amount but 0. */
RPX_FUNCTION(RPXChangeControllerValue, (RPX_HANDLE core, int delta));
/* [command] False answers RPX_OK and does nothing: there is no completion. */
RPX_FUNCTION(RPXSwitchControllerValue, (RPX_HANDLE core, RPX_BOOL value));
/* [command] */
RPX_FUNCTION(RPXOwnPressAndSpinControl, (RPX_HANDLE core));

/* ---- Mirrors. An address may not be empty; all that take one first wait for that peer's state. - */
/* When that state cannot be had, they answer its failure as a getter would (RPX_REMOTE_CALL_FAILED,
 * RPX_TIMEOUT, the rack host's refusal), send nothing and report no completion. */

/* [command] An RPX_MIRRORING_MODE. */
RPX_FUNCTION(RPXSetMirroringMode, (RPX_HANDLE core, int mirrorMode));
/* [getter] */
RPX_FUNCTION(RPXGetMirroringMode, (RPX_HANDLE core, int* pMirroringMode));
/* [command] Has the rack host save its session for the peer, in a file that must be named, telling
 * it whether the peer mirrors. */
RPX_FUNCTION(RPXPrepareForSessionTransfer,
             (RPX_HANDLE core, const char* pIPAddress, int mirroringPort, const char* pTempFileName));
/* Waits. A peer that is receiving a session is marked as in step, one in step already is left so;
 * for either, sessionRequireSyncNotifyProc(address, false) is then called on this thread, even if
 * the marking fails, and in remote mode a marking also reaches completionProc. For a peer in any
 * other state it answers RPX_WRONG_MIRROR_STATE and calls nothing. */
RPX_FUNCTION(RPXSessionTransferComplete, (RPX_HANDLE core, const char* pIPAddress));
/* [command] Starts mirroring to a peer that is in step, else RPX_WRONG_MIRROR_STATE. For one that
 * mirrors already it completes at once, on this thread. */
RPX_FUNCTION(RPXAddMirror, (RPX_HANDLE core, const char* pIPAddress, int port));
/* [command] For a peer that does not mirror it completes at once, on this thread. */
RPX_FUNCTION(RPXRemoveMirror, (RPX_HANDLE core, const char* pIPAddress));

#undef RPX_FUNCTION

/* ---- The layouts are fixed: a compiler or packing that changes one stops here. ---------------- */

#define RPX_SIZE(type, size) typedef char type##_size_check[sizeof(type) == (size) ? 1 : -1]
#define RPX_OFFSET(type, field, offset)                                                                      \
    typedef char type##_##field##_offset_check[offsetof(type, field) == (offset) ? 1 : -1]
#define RPX_SLOT(field, slot) RPX_OFFSET(RPX_CALLBACK_TABLE, field, (slot) * sizeof(void*))

RPX_SIZE(RPX_SYSTEM_STATUS, 16);
RPX_OFFSET(RPX_SYSTEM_STATUS, fgs, 4);
RPX_OFFSET(RPX_SYSTEM_STATUS, audio, 8);
RPX_OFFSET(RPX_SYSTEM_STATUS, daw, 12);
RPX_SIZE(RPX_CONNECTION_STATUS, 204);
RPX_OFFSET(RPX_CONNECTION_STATUS, ipAddress, 128);
RPX_OFFSET(RPX_CONNECTION_STATUS, status, 192);
RPX_OFFSET(RPX_CONNECTION_STATUS, port, 196);
RPX_OFFSET(RPX_CONNECTION_STATUS, mirroringPort, 200);
RPX_SIZE(RPX_RACK_INFO, 92);
RPX_OFFSET(RPX_RACK_INFO, name, 4);
RPX_OFFSET(RPX_RACK_INFO, startingInputChannel, 68);
RPX_OFFSET(RPX_RACK_INFO, value1, 72);
RPX_OFFSET(RPX_RACK_INFO, value3, 76);
RPX_OFFSET(RPX_RACK_INFO, value6, 80);
RPX_OFFSET(RPX_RACK_INFO, value2, 84);
RPX_OFFSET(RPX_RACK_INFO, value4, 88);
RPX_SIZE(RPX_RACK_INFO_EX, 196);
RPX_OFFSET(RPX_RACK_INFO_EX, shortNames, 92);
RPX_OFFSET(RPX_RACK_INFO_EX, extendedText, 132);
RPX_SIZE(RPX_RACKS_BATCH_INFO, 5892);
RPX_OFFSET(RPX_RACKS_BATCH_INFO, racks, 4);
RPX_SIZE(RPX_RACKS_BATCH_INFO_EX, 12548);
RPX_OFFSET(RPX_RACKS_BATCH_INFO_EX, racks, 4);
RPX_SIZE(RPX_PRESETS_LIST, 8196);
RPX_OFFSET(RPX_PRESETS_LIST, names, 4);
RPX_SIZE(RPX_SESSION_TEMPLATES, 4164);
RPX_OFFSET(RPX_SESSION_TEMPLATES, names, 4);
RPX_SIZE(RPX_OCCUPIED_SNAPSHOTS, 68004);
RPX_OFFSET(RPX_OCCUPIED_SNAPSHOTS, names, 4);
RPX_OFFSET(RPX_OCCUPIED_SNAPSHOTS, indexes, 64004);
RPX_SIZE(RPX_SNAPSHOT_INFO, 68);
RPX_OFFSET(RPX_SNAPSHOT_INFO, name, 4);
RPX_SIZE(RPX_SNAPSHOTS_BATCH_INFO, 68004);
RPX_OFFSET(RPX_SNAPSHOTS_BATCH_INFO, snapshots, 4);
RPX_SIZE(RPX_CONSOLE_CHANNEL_NAMES, 2048);
RPX_SIZE(RPX_CALLBACK_TABLE, 20 * sizeof(void*));
RPX_SLOT(progressProc, 0);
RPX_SLOT(completionProc, 1);
RPX_SLOT(sessionOrSnapshotDirtyNotifyProc, 2);
RPX_SLOT(sessionLoadedNotifyProc, 3);
RPX_SLOT(crashRecoveryNotifyProc, 4);
RPX_SLOT(audioStatusNotifyProc, 5);
RPX_SLOT(ioBoxStatusNotifyProc, 6);
RPX_SLOT(syncStatusNotifyProc, 7);
RPX_SLOT(fgsStatusNotifyProc, 8);
RPX_SLOT(closeConsoleNotifyProc, 9);
RPX_SLOT(praxitoneNeedsAttentionNotifyProc, 10);
RPX_SLOT(importSessionNotifyProc, 11);
RPX_SLOT(sessionRequireSyncNotifyProc, 12);
RPX_SLOT(mirrorStatusNotifyProc, 13);
RPX_SLOT(dawStatusNotifyProc, 14);
RPX_SLOT(racksConfigChangedNotifyProc, 15);
RPX_SLOT(praxitoneConnectionStatusProc, 16);
RPX_SLOT(tempoRequestProc, 17);
RPX_SLOT(racksConfigChangedNotifyExProc, 18);
RPX_SLOT(pressAndSpinControlOwnershipProc, 19);

#undef RPX_SLOT
#undef RPX_OFFSET
#undef RPX_SIZE

#ifdef __cplusplus
}
#endif

#endif
