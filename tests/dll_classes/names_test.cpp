// The names that a console gives the DLL's file manager: each names the file that is written, or is
// refused before anything is made.
#include "foundation/fm/file.h"
#include "foundation/fm/folders.h"
#include "foundation/fm/open_file.h"
#include "foundation/fm/temp_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait.h"
#include "xml/file.h"
#include "xml/xmlable.h"

#include <gmock/gmock.h>
#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

using namespace kvKalvoV9_9;
using testing::IsEmpty;

/// Ends the program when a call that it watches has not returned within the tests' patience: a read of
/// a device such as AUX may never return, and a hang is to fail, not to block. The calls run on the
/// test's own thread, and one thread watches them all.
class Watchdog {
public:
    Watchdog() : m_thread([this] { Watch(); }) {}
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog()
    {
        Change([&] { m_stopping = true; });
        m_thread.join();
    }

    void Within(const std::string& what, const std::function<void()>& call)
    {
        Change([&] {
            m_what = what;
            m_deadline = std::chrono::steady_clock::now() + support::kPatience;
            ++m_call;
        });
        call();
        Change([&] { m_what.clear(); });
    }

private:
    template <class Step>
    void Change(Step step)
    {
        const std::scoped_lock lock(m_mutex);
        step();
        m_changed.notify_all();
    }

    void Watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stopping) {
            const unsigned call = m_call;
            const auto returned = [&] { return m_stopping || m_call != call || m_what.empty(); };
            if (m_what.empty()) {
                m_changed.wait(lock, [&] { return m_stopping || !m_what.empty(); });
            } else if (!m_changed.wait_until(lock, m_deadline, returned)) {
                std::fprintf(stderr, "%s did not return in %lld s\n", m_what.c_str(),
                             static_cast<long long>(support::kPatience.count()));
                std::fflush(nullptr);
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_what;
    std::chrono::steady_clock::time_point m_deadline;
    unsigned m_call = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

struct Cue : XML::KCXMLable {
    void SerializeXML(XML::KCXMLSerializer& s) override
    {
        s.element_name("Cue", 0).element_content(name).element_end();
    }

    std::string name = "1";
};

class Names : public testing::Test {
protected:
    // Removing the folder may meet a device too, where a write went wrong.
    ~Names() override
    {
        watchdog.Within("Removing the test's folder", [this] { scratch.reset(); });
    }

    /// By the text, as a console joins it: the standard library would take "x:aux" for a drive's path.
    std::string In(std::string_view name) const { return disk.Path() + '\\' + std::string(name); }
    FM::KCStPath PathIn(std::string_view name) const { return In(name).c_str(); }

    /// Every way in which a console writes and reads a file by its name, with what each answers.
    std::vector<KTErr> WrittenAndRead(const std::string& name) const
    {
        const FM::KCStPath path = name.c_str();
        const FM::KCStPath joined(FM::KCStPath(disk.Path().c_str()),
                                  name.substr(disk.Path().size() + 1).c_str());
        FM::KTPathType* ref = nullptr;
        FM::KCPathString normalized;
        std::vector<KTErr> errors = {path.GetError(), joined.GetError(),
                                     FM::CreatePathRefFromString(name.c_str(), ref),
                                     FM::NormalizePathString(name.c_str(), normalized)};
        FM::DisposePathRef(ref);

        KCXMLFile file(path);
        file.GetXML().push_back(new XML::CXMLElement("Rack", "1"));
        errors.push_back(file.Write());
        errors.push_back(file.Read());
        Cue cue;
        errors.push_back(XML::WriteKCXMLableToFile(path, cue, "Show"));
        errors.push_back(XML::ReadKCXMLableFromFile(path, cue));
        const Utils::KCStMemObj bytes("abc", 3);
        Utils::KCStMemObj read;
        errors.push_back(FM::WriteFileFromKCStMemObj(path, bytes));
        errors.push_back(FM::ReadFileToKCStMemObj(path, read));
        errors.push_back(
            FM::KCStFileCreate(path, FM::eCreateOrTruncate, FM::eReadWrite, FM::kDefaultFileMode).GetError());
        errors.push_back(FM::KCStFileWrite(path).GetError());
        // Asked, a refused path goes on telling why.
        path.GetFileSize();
        path.GetFileLastWriteTime();
        FM::KCStPath appended = path;
        appended.Append("x.xml");
        errors.push_back(appended.GetError());
        errors.push_back(FM::CreateFolder(path));
        errors.push_back(FM::DeleteFileSystemObject(path));
        return errors;
    }

    Watchdog watchdog;
    std::unique_ptr<support::TempFolder> scratch = std::make_unique<support::TempFolder>();
    const support::TempFolder& disk = *scratch;
};

TEST_F(Names, OfADeviceAreRefusedByEveryFunctionThatTakesAPath)
{
    const char* const leaves[] = {"NUL",      "nul.txt", "AUX",         "aux.xml",    "Aux.Show.xml", "COM1",
                                  "com2.xml", "CON.xml", "PRN",         "LPT1",       "lpt9.txt",     "COM0",
                                  "LPT0.x",   "CONIN$",  "conout$.xml", "aux .xml",   "NUL.",         "nul  ",
                                  "aux:x",    "x:aux",   "COM\xB9",     "lpt\xB3.wav"};
    for (const char* leaf : leaves) {
        for (const std::string& name : {In(leaf), In(std::string(leaf) + "\\show.xml")}) {
            SCOPED_TRACE(name);
            std::vector<KTErr> errors;
            watchdog.Within(name, [&] { errors = WrittenAndRead(name); });
            EXPECT_THAT(errors, testing::Each(eFMTranslateFileNameFailed));
        }
    }
    EXPECT_THAT(disk.Names(), IsEmpty());

    // A name that only begins like a device's is a file's, and so is one that ".." steps out of.
    const std::vector<KTErr> usable = {eNoErr, eNoErr, eNoErr, eNoErr,          eNoErr,
                                       eNoErr, eNoErr, eNoErr, eNoErr,          eNoErr,
                                       eNoErr, eNoErr, eNoErr, eFMIsNotAFolder, eNoErr};
    for (const char* leaf :
         {"auxiliary.xml", "COM10", "nul-a", "CON_1.xml", "LPT", ".aux", "aux\\..\\aux1.xml"}) {
        SCOPED_TRACE(leaf);
        watchdog.Within(leaf, [&] { EXPECT_EQ(WrittenAndRead(In(leaf)), usable); });
    }
    EXPECT_THAT(disk.Names(), IsEmpty());
}

TEST_F(Names, ThatNoFolderCouldBeMadeOfAreRefusedBeforeOneIsMade)
{
    // Windows would make "dir" of "dir ", and of "dir..", then find neither in the path that goes on.
    for (const char* name : {"new\\dir \\f.xml", "new\\dir..\\f.xml", "new\\dir .\\f.xml",
                             "new\\dir. \\f.xml", "new\\...\\f.xml"}) {
        SCOPED_TRACE(name);
        const FM::KCStPath path = PathIn(name);
        FM::KTOpenFileType* file = nullptr;
        EXPECT_EQ(FM::CreateAFile(path.GetPathRef(), FM::eCreateOrTruncate, FM::eWriteOnly, file,
                                  FM::kDefaultFileMode),
                  eFMTranslateFileNameFailed);
        EXPECT_EQ(FM::WriteFileFromKCStMemObj(path, {"abc", 3}), eFMTranslateFileNameFailed);
        KCXMLFile xml(path);
        EXPECT_EQ(xml.Write(), eFMTranslateFileNameFailed);
        EXPECT_EQ(FM::CreateFolder(FM::KCStPath(path, "..\\g")), eFMTranslateFileNameFailed);
        EXPECT_THAT(disk.Names(), IsEmpty());
    }

    // One final dot Windows takes away from every name, and blanks and dots from the last.
    EXPECT_EQ(FM::WriteFileFromKCStMemObj(PathIn("a.\\g.xml"), {"abc", 3}), eNoErr);
    EXPECT_EQ(FM::WriteFileFromKCStMemObj(PathIn("b \\g.xml"), {"abc", 3}), eFMTranslateFileNameFailed);
    EXPECT_EQ(FM::CreateFolder(PathIn("c.")), eNoErr);
    EXPECT_EQ(FM::CreateFolder(PathIn("d ")), eNoErr);
    EXPECT_THAT(disk.Names(), testing::ElementsAre("a", "c", "d"));
    EXPECT_EQ(disk.Read("a\\g.xml"), "abc");
}

TEST_F(Names, ThatTheSystemRefusesLeaveNoFolderBehind)
{
    FM::KTOpenFileType* file = nullptr;
    const FM::KCStPath wild = PathIn("new\\deeper\\a?b.xml");
    EXPECT_NE(
        FM::CreateAFile(wild.GetPathRef(), FM::eCreateOrTruncate, FM::eWriteOnly, file, FM::kDefaultFileMode),
        eNoErr);
    EXPECT_NE(FM::CreateFolder(PathIn("new\\deeper\\a*b")), eNoErr);
    EXPECT_NE(KCXMLFile(wild).Write(), eNoErr);
    EXPECT_EQ(FM::CreateAFile(PathIn("new\\f.xml").GetPathRef(), FM::KECreateFlags(3), FM::eWriteOnly, file,
                              FM::kDefaultFileMode),
              eGenericErr);
    EXPECT_THAT(disk.Names(), IsEmpty());

    // A temporary file's name has to fit in MAX_PATH with the folder's, which takes 246 characters.
    FM::KCStPath folder = disk.Path().c_str();
    folder.Append(std::string(MAX_PATH - 14 - folder.GetPathString().length() - 1, 'f').c_str());
    ASSERT_EQ(folder.GetPathString().length(), MAX_PATH - 14);
    FM::KTPathType* ref = nullptr;
    EXPECT_EQ(FM::CreateTempFile(FM::KCStPath(folder, "g").GetPathRef(), file, ref), eFMPathTooLong);
    EXPECT_EQ(FM::CreateTempFile(FM::KCStPath(folder, "g\\h").GetPathRef(), file, ref), eFMPathTooLong);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THAT(disk.Names(), IsEmpty());
    ASSERT_EQ(FM::CreateTempFile(folder.GetPathRef(), file, ref), eNoErr);
    FM::CloseFile(file);
    FM::DisposePathRef(ref);
}

TEST_F(Names, ThatStepOutOfAMissingFolderNameTheFileThatIsWritten)
{
    const std::string name = In("up\\missing\\..\\b.txt");
    ASSERT_EQ(FM::WriteFileFromKCStMemObj(name.c_str(), {"abc", 3}), eNoErr);
    EXPECT_EQ(FM::KCStPath(name.c_str()).GetPathString(), In("up\\b.txt"));
    FM::KCPathString normalized;
    EXPECT_EQ(FM::NormalizePathString(name.c_str(), normalized), eNoErr);
    EXPECT_EQ(FM::KCStPath(normalized.c_str()).GetFileSize(), 3u);
    EXPECT_EQ(FM::KCStPath(In("up\\b.txt\\..\\..\\up\\.\\b.txt").c_str()).GetFileSize(), 3u);
    const std::string aboveRoot = "C:\\..\\" + In("up\\b.txt").substr(3);
    EXPECT_EQ(FM::KCStPath(aboveRoot.c_str()).GetFileSize(), 3u) << aboveRoot;
    EXPECT_EQ(disk.Read("up\\b.txt"), "abc");
}

} // namespace
