// Report texts in the XML export: the five characters XML reads as markup
// become entity references, and element names are formed from report texts.
#pragma once

#include "platform/cstring.h"

namespace tagport {

// The text as XML content in UTF-8. The program's texts are UTF-8 and stay
// so; a byte that starts no valid UTF-8 sequence is read as the
// Windows-1252 character of its value, as the texts of older reports are.
// Other bytes, control characters included, are kept as they are.
void ConvertISOStrings(CString& out, const CString& in);

// A text already converted by ConvertISOStrings in the export's word form,
// as a result's description has always been written: blanks and brackets
// become "_", "+", "-" and "@" words, colons and entity references are
// dropped. The rest stays as it is ("99%", "detected!"): the form is a
// content's, which may hold any character.
void ConvertToWords(CString& out, const CString& in);

// An element name from a text already converted by ConvertISOStrings: its
// word form, in which any other character a name cannot hold is replaced as
// in the sequence files ("/" by "_slash_", a leading digit gets "_" in
// front), so the name is one every XML reader accepts.
void ConvertToTag(CString& out, const CString& in);

}  // namespace tagport
