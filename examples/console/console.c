/* The smallest useful console: it takes an operator's orders from standard input, one a line.
 *
 *     console launch                   start the rack host on this computer
 *     console remote FOLDER ADAPTER    reach it over the network; FOLDER holds the configuration
 *
 *     racks | rename RACK NAME | snapshot | recall SNAPSHOT | shutdown | quit
 *
 * Before it reads an order it waits for the rack host's report of its start, which it would else take
 * for the outcome of an order, and in remote mode for the link as well. A rack host that it has
 * launched must be shut down before it quits.
 */
#include <rpx.h>

#include <stdio.h>
#include <string.h>
#include <windows.h>

enum { STATUS_TIMEOUT_S = 30, MEMORY_THRESHOLD = 80, PATIENCE_MS = 60000, POLL_MS = 100, LINE_SIZE = 128 };

typedef struct Console {
    RPX_HANDLE core;
    HANDLE completed; /* an event: `outcome` has been written */
    volatile LONG outcome;
} Console;

/* ---- Callbacks. They run on the library's threads, so they only take note. ---------------------- */

static void RPX_CALL on_completion(void* context, int result)
{
    Console* console = context;
    InterlockedExchange(&console->outcome, result);
    SetEvent(console->completed);
}

static void RPX_CALL on_link(void* context, RPX_CONNECTION_STATUS* link)
{
    (void)context;
    const char* peer = link->machineName[0] ? link->machineName : link->ipAddress;
    if (link->status == RPX_DISCONNECTED)
        printf("link lost\n");
    else
        printf("link %s: %s, port %d\n", link->status == RPX_CONNECTED ? "up" : "regained", peer, link->port);
}

static void RPX_CALL on_crash(void* context, int state, int code)
{
    (void)context, (void)code;
    printf("the rack host %s\n", state == RPX_CRASHED ? "has crashed" : "is back");
}

static void RPX_CALL on_audio(void* context, RPX_BOOL on)
{
    (void)context;
    printf("audio %s\n", on ? "on" : "off");
}

/* ---- Orders ------------------------------------------------------------------------------------- */

/* A command's result only says that the rack host has accepted it. This waits for how it went. */
static int outcome_of(Console* console, int accepted)
{
    if (accepted != RPX_OK)
        return accepted;
    return WaitForSingleObject(console->completed, PATIENCE_MS) == WAIT_OBJECT_0 ? console->outcome
                                                                                 : RPX_TIMEOUT;
}

static int list_racks(Console* console)
{
    RPX_RACKS_BATCH_INFO all;
    const int result = RPXGetRacksInfo(console->core, &all);
    if (result != RPX_OK)
        return result;

    /* The count is the rack host's, and can exceed the array. */
    for (int i = 0; i < all.count && i < RPX_MAX_RACKS; ++i)
        printf("rack %d  %-12s from channel %d\n", all.racks[i].index, all.racks[i].name,
               all.racks[i].startingInputChannel);
    return RPX_OK;
}

static int show_snapshot(Console* console)
{
    char name[RPX_NAME_SIZE] = "none";
    int number;
    int result = RPXGetCurrentSnapshotNumber(console->core, &number);
    if (result == RPX_OK && number >= 0)
        result = RPXGetSnapshotName(console->core, number, name);
    if (result == RPX_OK)
        printf("snapshot %d  %s\n", number, name);
    return result;
}

static int obey(Console* console, const char* order)
{
    char name[RPX_NAME_SIZE];
    int number;

    ResetEvent(console->completed); /* getters complete too, and nobody has waited for those */
    if (strcmp(order, "racks") == 0)
        return list_racks(console);
    if (sscanf(order, "rename %d %63[^\n]", &number, name) == 2)
        return outcome_of(console, RPXSetRackName(console->core, number, name));
    if (strcmp(order, "snapshot") == 0)
        return show_snapshot(console);
    if (sscanf(order, "recall %d", &number) == 1)
        return outcome_of(console, RPXRecallSnapshot(console->core, number));
    if (strcmp(order, "shutdown") == 0)
        return outcome_of(console, RPXShutdown(console->core));
    return RPX_BAD_ARGUMENT;
}

/* ---- From start to end -------------------------------------------------------------------------- */

/* No callback need tell when the link is up, but a call that sends nothing does. */
static int await_link(Console* console)
{
    RPX_SYSTEM_STATUS status;
    int result;
    for (int waited = 0;
         (result = RPXGetSystemStatus(console->core, &status)) == RPX_LINK_DOWN && waited < PATIENCE_MS;
         waited += POLL_MS)
        Sleep(POLL_MS);
    return result;
}

static int start(Console* console, int flags, const char* folder, const char* adapter)
{
    const RPX_CALLBACK_TABLE callbacks = {
        .completionProc = on_completion,
        .praxitoneConnectionStatusProc = on_link,
        .crashRecoveryNotifyProc = on_crash,
        .audioStatusNotifyProc = on_audio,
    };
    const int result = RPXInitEx(&console->core, &callbacks, console, STATUS_TIMEOUT_S, "", MEMORY_THRESHOLD,
                                 "", "Example", "Desk", "Front of house", folder, adapter, flags);

    /* A rack host's start report is a completion in either mode, and nothing tells it from an order's.
     * A remote one may send it before the link is up, or after: once greeted, or calling back. */
    const int started = outcome_of(console, result);
    return started == RPX_OK && !(flags & RPX_FLAG_LAUNCH) ? await_link(console) : started;
}

static int succeeded(const char* step, int result)
{
    if (result == RPX_OK)
        printf("%s: done\n", step);
    else
        printf("%s: FAILED with %d\n", step, result);
    return result == RPX_OK;
}

int main(int argc, char** argv)
{
    const int launch = argc == 2 && strcmp(argv[1], "launch") == 0;
    if (!launch && !(argc == 4 && strcmp(argv[1], "remote") == 0)) {
        fprintf(stderr, "usage: console launch | console remote FOLDER ADAPTER\n");
        return 2;
    }
    setvbuf(stdout, NULL, _IONBF, 0);

    Console console = {.completed = CreateEventA(NULL, FALSE, FALSE, NULL)};
    int good = succeeded("start", launch ? start(&console, RPX_FLAG_LAUNCH, "", "")
                                         : start(&console, 0, argv[2], argv[3]));

    char order[LINE_SIZE];
    while (console.core && fgets(order, sizeof order, stdin)) {
        order[strcspn(order, "\r\n")] = '\0';
        if (strcmp(order, "quit") == 0)
            break;
        good &= succeeded(order, obey(&console, order));
    }

    if (console.core)
        good &= succeeded("release", RPXRelease(console.core));
    return good ? 0 : 1;
}
