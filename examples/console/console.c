/* The smallest useful console: it takes an operator's orders from standard input, one a line.
 *
 *     console launch                   start the rack host on this computer
 *     console remote FOLDER ADAPTER    reach it over the network; FOLDER holds the configuration
 *
 * Before it reads an order it waits for the rack host's report of its start, which it would else take
 * for the outcome of an order, and in remote mode for the link as well. A rack host that it has
 * launched must be shut down before it quits. `help` lists the orders.
 */
#include <rpx.h>

#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

enum { STATUS_TIMEOUT_S = 30, MEMORY_THRESHOLD = 80, POLL_MS = 100, LINE_SIZE = 512 };

/* How long it waits for the rack host, in seconds, as a number and as text. */
#define PATIENCE 60
#define DIGITS(number) #number
#define WITHIN(number) " within " DIGITS(number) " s"

static const char ORDERS[] = "racks             list the racks\n"
                             "rename RACK NAME  give rack number RACK the name NAME\n"
                             "snapshot          show the current snapshot\n"
                             "recall SNAPSHOT   recall snapshot number SNAPSHOT\n"
                             "shutdown          have the rack host end\n"
                             "help              list these orders\n"
                             "quit              end this console\n";

/* Not a code of the library's: the console's own answer to an order that it cannot read. */
enum { NOT_AN_ORDER = INT_MIN };

typedef struct Console {
    RPX_HANDLE core;
    HANDLE completed; /* an event: `outcome` has been written */
    volatile LONG outcome;
    HANDLE linked;       /* an event: the library has reported the link up */
    const char* gave_up; /* what the console waited for in vain, when it answers RPX_TIMEOUT itself */
} Console;

/* ---- Results, named as rpx.h names them ---------------------------------------------------------- */

static const char* name_of(int result)
{
    static const struct {
        int code;
        const char* name;
    } names[] = {
        {RPX_OK, "RPX_OK"},
        {RPX_FAILED, "RPX_FAILED"},
        {RPX_OUT_OF_MEMORY, "RPX_OUT_OF_MEMORY"},
        {RPX_BAD_ARGUMENT, "RPX_BAD_ARGUMENT"},
        {RPX_REGISTRY_FAILED, "RPX_REGISTRY_FAILED"},
        {RPX_START_FAILED, "RPX_START_FAILED"},
        {RPX_EXECUTABLE_MISSING, "RPX_EXECUTABLE_MISSING"},
        {RPX_TIMEOUT, "RPX_TIMEOUT"},
        {RPX_INTERNAL_ERROR, "RPX_INTERNAL_ERROR"},
        {RPX_SNAPSHOT_OUT_OF_RANGE, "RPX_SNAPSHOT_OUT_OF_RANGE"},
        {RPX_SNAPSHOT_NOT_LISTED, "RPX_SNAPSHOT_NOT_LISTED"},
        {RPX_SAME_SNAPSHOT, "RPX_SAME_SNAPSHOT"},
        {RPX_REMOTE_CALL_FAILED, "RPX_REMOTE_CALL_FAILED"},
        {RPX_SHUTDOWN_REFUSED, "RPX_SHUTDOWN_REFUSED"},
        {RPX_WRONG_MIRROR_STATE, "RPX_WRONG_MIRROR_STATE"},
        {RPX_LINK_DOWN, "RPX_LINK_DOWN"},
        {RPX_NOT_READY, "RPX_NOT_READY"},
        {RPX_NOT_INITIALIZED, "RPX_NOT_INITIALIZED"},
        {RPX_BUSY, "RPX_BUSY"},
        {RPX_RELEASE_REFUSED, "RPX_RELEASE_REFUSED"},
        {RPX_ALREADY_INITIALIZED, "RPX_ALREADY_INITIALIZED"},
    };
    for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i) {
        if (names[i].code == result)
            return names[i].name;
    }
    return "a code of the rack host's own";
}

/* Prints how a step went, and answers whether it went well. */
static int succeeded(Console* console, const char* step, int result)
{
    if (result == RPX_OK)
        printf("%s: done\n", step);
    else if (result == NOT_AN_ORDER)
        printf("not an order: \"%s\"; type help for the orders\n", step);
    else if (console->gave_up)
        printf("%s: FAILED with %d (%s: %s)\n", step, result, name_of(result), console->gave_up);
    else
        printf("%s: FAILED with %d (%s)\n", step, result, name_of(result));
    console->gave_up = NULL;
    return result == RPX_OK;
}

/* ---- Callbacks. They run on the library's threads, so they only take note. ---------------------- */

static void RPX_CALL on_completion(void* context, int result)
{
    Console* console = context;
    InterlockedExchange(&console->outcome, result);
    SetEvent(console->completed);
}

static void RPX_CALL on_link(void* context, RPX_CONNECTION_STATUS* link)
{
    Console* console = context;
    const char* peer = link->machineName[0] ? link->machineName : link->ipAddress;
    if (link->status == RPX_DISCONNECTED) {
        ResetEvent(console->linked);
        printf("link lost\n");
    } else {
        SetEvent(console->linked);
        printf("link %s: %s, port %d\n", link->status == RPX_CONNECTED ? "up" : "regained", peer, link->port);
    }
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
static int outcome_of(Console* console, int accepted, const char* awaited)
{
    if (accepted != RPX_OK)
        return accepted;
    if (WaitForSingleObject(console->completed, PATIENCE * 1000) == WAIT_OBJECT_0)
        return console->outcome;
    console->gave_up = awaited;
    return RPX_TIMEOUT;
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

/* The order's argument after `word` and one blank, or NULL when the order is another. */
static const char* argument(const char* order, const char* word)
{
    const size_t length = strlen(word);
    return strncmp(order, word, length) == 0 && order[length] == ' ' ? order + length + 1 : NULL;
}

/* Reads a whole number in decimal at the start of `text`, and sets `rest` to what follows it. Answers
 * whether there was one that an int holds. */
static int read_number(const char* text, int* number, const char** rest)
{
    char* end;
    errno = 0;
    const long value = strtol(text, &end, 10);
    if (end == text || (*text != '-' && (*text < '0' || *text > '9')) || errno == ERANGE || value < INT_MIN ||
        value > INT_MAX)
        return 0;
    *number = (int)value;
    *rest = end;
    return 1;
}

static int obey(Console* console, const char* order)
{
    const char* rest;
    int number;

    ResetEvent(console->completed); /* getters complete too, and nobody has waited for those */
    if (strcmp(order, "help") == 0) {
        fputs(ORDERS, stdout);
        return RPX_OK;
    }
    if (strcmp(order, "racks") == 0)
        return list_racks(console);
    if ((rest = argument(order, "rename")) && read_number(rest, &number, &rest) && *rest == ' ' && rest[1])
        return outcome_of(console, RPXSetRackName(console->core, number, rest + 1),
                          "no outcome" WITHIN(PATIENCE));
    if (strcmp(order, "snapshot") == 0)
        return show_snapshot(console);
    if ((rest = argument(order, "recall")) && read_number(rest, &number, &rest) && !*rest)
        return outcome_of(console, RPXRecallSnapshot(console->core, number), "no outcome" WITHIN(PATIENCE));
    if (strcmp(order, "shutdown") == 0)
        return outcome_of(console, RPXShutdown(console->core), "no outcome" WITHIN(PATIENCE));
    return NOT_AN_ORDER;
}

/* ---- From start to end -------------------------------------------------------------------------- */

/* The library's own first connection is not reported, so the link also shows as up once the rack host
 * answers a question. RPXGetSystemStatus would not do: it asks nothing, and answers RPX_OK from a
 * connection on which every call answers RPX_BUSY. */
static int await_link(Console* console)
{
    printf("link: waiting up to %d s for the link to the rack host\n", PATIENCE);
    const DWORD begun = GetTickCount();
    int mode;
    int result;
    while ((result = RPXGetOperationMode(console->core, &mode)) != RPX_OK) {
        if (GetTickCount() - begun >= PATIENCE * 1000u) {
            console->gave_up = "no link" WITHIN(PATIENCE);
            return RPX_TIMEOUT;
        }
        if (WaitForSingleObject(console->linked, POLL_MS) == WAIT_OBJECT_0)
            return RPX_OK;
    }
    return RPX_OK;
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
    if (result == RPX_OK)
        printf("start: waiting up to %d s for the rack host's report of its start\n", PATIENCE);
    return outcome_of(console, result, "no start report" WITHIN(PATIENCE));
}

int main(int argc, char** argv)
{
    const int launch = argc == 2 && strcmp(argv[1], "launch") == 0;
    if (!launch && !(argc == 4 && strcmp(argv[1], "remote") == 0)) {
        fprintf(stderr, "usage: console launch | console remote FOLDER ADAPTER\n");
        return 2;
    }
    setvbuf(stdout, NULL, _IONBF, 0);

    Console console = {.completed = CreateEventA(NULL, FALSE, FALSE, NULL),
                       .linked = CreateEventA(NULL, TRUE, FALSE, NULL)};
    int good =
        succeeded(&console, "start",
                  launch ? start(&console, RPX_FLAG_LAUNCH, "", "") : start(&console, 0, argv[2], argv[3]));
    if (good && !launch)
        good = succeeded(&console, "link", await_link(&console));

    char order[LINE_SIZE];
    while (console.core && fgets(order, sizeof order, stdin)) {
        const size_t end = strcspn(order, "\r\n");
        if (!order[end] && !feof(stdin)) { /* longer than the buffer: refuse the whole line */
            for (int c = 0; c != '\n' && c != EOF;)
                c = getchar();
            printf("not an order: a line of more than %d characters\n", LINE_SIZE - 2);
            good = 0;
            continue;
        }
        order[end] = '\0';
        if (strcmp(order, "quit") == 0)
            break;
        good &= succeeded(&console, order, obey(&console, order));
    }

    if (console.core)
        good &= succeeded(&console, "release", RPXRelease(console.core));
    return good ? 0 : 1;
}
