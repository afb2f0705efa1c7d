#pragma once

#include "foundation/fm/path.h"
#include "foundation/memory_object.h"
#include "xml/element.h"

#include <memory>

namespace kvKalvoV9_9::XML {

class CXMLTreeBuilderImpl;

/// Fills one root element from one document, and writes that element's tree as a document.
///
/// Each Build call continues the document. A malformed one gives eXMLParserFailed from then on, and
/// the tree keeps what came before the error. One that merely stops early gives 0: it shows in the
/// root's status. Text after the root is an error however the bytes are cut, also where they end
/// inside a character. A lack of memory gives eGenericErr.
///
/// An element's text loses the white space at its ends, and then the apostrophes around four bytes that
/// do not begin with one: 'abcd' gives abcd, as the converters read it either way, but ''abc' stays.
/// In an attribute's value, a carriage return after a double quote becomes a blank (see
/// CXMLElement::AddAttrib). Comments, processing instructions and the document's own entities are
/// dropped. An encoding that the parser does not know is read as ISO-8859-1.
class KV_API CXMLTreeBuilder {
public:
    /// Marks the root eXMLElementIncomplete, and clears nothing.
    explicit CXMLTreeBuilder(CXMLElement& root);
    ~CXMLTreeBuilder();

    /// `done` tells whether the root has ended.
    KTErr BuildFromBuffer(const char* buffer, unsigned int length, bool& done);
    /// eMemNullPointer for a null buffer or fewer than four bytes.
    KTErr BuildFromSingleBuffer(const char* buffer, unsigned int length);
    /// Calls the idle callback after every 1024 bytes, and after the rest.
    KTErr BuildFromSingleBufferWithIdle(const char* buffer, unsigned int length);
    /// An empty block is nothing to do; one of fewer than four bytes gives eMemNullPointer.
    KTErr BuildFromKCStMemObj(const Utils::KCStConstMemObj& block);
    /// eGenericErr for a file that is missing, unreadable or empty.
    KTErr BuildFromFile(const FM::KCStPath& path);

    void SetIdleCallBack(void (*idle)(void*), void* arg);
    /// Elements deeper than this are skipped. The root is at depth 0; the default is 512.
    void SetParseLevel(unsigned int maxDepth);

    /// Appends the declaration as it was parsed, if there was one.
    bool FormatXMLDecl(KCFixedStringBase& out) const;

    // A written document has a declaration if the parsed one had, and any encoding it names is UTF-8.
    //
    // A tree that could not be read back as it would be written (see WriteXMLToStream) is not written
    // at all: the root's status becomes eXMLTreeNotValid, and the string, the block or the file is left
    // as it was.

    /// A text that does not fit into memory leaves the string or the block empty.
    void WriteToString(std::string& out) const;
    void WriteToKCStMemObj(Utils::KCStMemObj& block) const;
    /// At the file's position. This and the next give eXMLTreeNotValid for a tree that cannot be
    /// written, and eMemOutOfMemory for a text that does not fit into memory.
    KTErr AppendToOpenFile(FM::KTOpenFileType* file);
    /// Creates missing folders. Whatever fails, there is either the old file or the whole new one.
    KTErr WriteToDataFork(const FM::KCStPath& path);

private:
    /// The declaration and the tree. eXMLTreeNotValid or eMemOutOfMemory leave `text` empty.
    KTErr DocumentText(std::string& text) const;

    CXMLElement& m_root;
    std::unique_ptr<CXMLTreeBuilderImpl> m_impl;
    void (*m_idle)(void*) = nullptr;
    void* m_idleArg = nullptr;
};

} // namespace kvKalvoV9_9::XML
