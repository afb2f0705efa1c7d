#include "xml/config_file.h"

#include "foundation/detail/guarded.h"
#include "xml/writer.h"

#include <ostream>
#include <streambuf>
#include <utility>

using namespace kvKalvoV9_9;

namespace {

/// A few short keys take a few hundred bytes. What is larger this library does not write, and its tree
/// could take more memory than the host can spare: a tree takes some thirty times the size of its text.
constexpr std::streamsize kLargestFile = 1024 * 1024;

/// Counts what is written to it, and takes nothing beyond its room, so that a writer stops there.
class Measure final : public std::streambuf {
public:
    explicit Measure(std::streamsize room) : m_room(room) {}
    bool Overflowed() const { return m_room < 0; }

private:
    std::streamsize xsputn(const char*, std::streamsize count) override
    {
        m_room -= count;
        return Overflowed() ? 0 : count;
    }

    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        return xsputn(nullptr, 1) == 1 ? c : traits_type::eof();
    }

    std::streamsize m_room;
};

/// Whether the text that KCXMLFile::Write makes of the tree, with no declaration, is no larger than Read
/// takes. A tree that cannot be written at all is for that write to refuse, as is one that does not fit
/// into memory.
bool FitsTheReader(const XML::CXMLElement& root)
{
    return Guarded(true, [&] {
        Measure measure(kLargestFile);
        std::ostream text(&measure);
        XML::TryWriteXMLToStream(text, root, false, true, 0);
        return !measure.Overflowed();
    });
}

} // namespace

KTErr KCXMLConfigFile::Read()
{
    m_index = {};
    m_dirty = false;
    // Asked of a copy, which keeps a failure to itself: a missing file is for the read to report.
    if (std::cmp_greater(FM::KCStPath(m_path).GetFileSize(), kLargestFile))
        SetError(eGenericErr);
    else if (KCXMLFile::Read() == eNoErr)
        m_index.MapElement(&m_root, 1);
    return GetError();
}

KTErr KCXMLConfigFile::Write()
{
    if (IsValid() && m_dirty) {
        // The next Read would refuse a larger file, and every key with it: the old one is kept.
        if (m_path.IsValid() && !FitsTheReader(m_root))
            SetError(eFMFileSizeTooBig);
        else
            KCXMLFile::Write();
        m_dirty = false;
    }
    return GetError();
}

bool KCXMLConfigFile::GetElementText(const char* name, std::string& value)
{
    return m_index.GetElementText(name, value) == eNoErr;
}

void KCXMLConfigFile::SetElementText(const char* name, const std::string& value)
{
    if (XML::CXMLElement* const key = m_index.FindElement(name)) {
        if (key->m_text == value)
            return;
        key->m_text = value;
    } else {
        // Every byte, as an old key takes it: a NUL is for the writer to refuse, not to end the value.
        m_root.push_back(new XML::CXMLElement(name, value.data(), static_cast<unsigned int>(value.size())));
        m_index.AddEntry(m_root.m_children.back());
    }
    m_dirty = true;
}
