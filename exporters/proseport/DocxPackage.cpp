/*
 * Wraps a document's XML into a minimal .docx, a zip archive of three members built wholly in
 * memory. DocxPackage creates a buffer, lets libzip write the archive into it and reads the bytes
 * back after closing. Any failure on the way yields nullopt, never a partial package.
 */
#include "exporters/proseport/DocxPackage.h"

#include <zip.h>

namespace proseport {

namespace {

constexpr const char* kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "</Types>\n";

// The target must match the member name given to AddMember and, with a leading slash, the PartName
// in kContentTypes; renaming the document part means changing all three.
constexpr const char* kPackageRelationships =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/>"
    "</Relationships>\n";

// Adds a member; the archive reads the text only when it is closed, so the
// text must outlive the archive.
bool AddMember(zip_t* archive, const char* name, const std::string& text) {
    // The last argument 0 leaves the text's memory with the caller.
    zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
    if (!source) return false;
    // A successful add passes the source to the archive; after a failed one it is still ours to
    // free.
    if (zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(source);
        return false;
    }
    return true;
}

// The whole content of a closed in-memory archive.
std::optional<std::string> ReadBack(zip_source_t* buffer) {
    // The size must be known before reading, as it sets the length of the string. A read that
    // returns fewer bytes counts as a failure.
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(buffer, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE)) return std::nullopt;
    if (zip_source_open(buffer) < 0) return std::nullopt;
    std::string bytes(static_cast<size_t>(stat.size), '\0');
    const zip_int64_t read = zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<std::string> DocxPackage(const std::string& documentXml) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_error_fini(&error);
    if (!buffer) return std::nullopt;
    // The buffer outlives the archive that writes into it.
    zip_source_keep(buffer);
    zip_error_init(&error);
    // ZIP_TRUNCATE starts a new archive instead of trying to read one from the empty buffer.
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!archive) {
        // A failed open has taken no reference, so both are released here: the one from creation
        // and the one from zip_source_keep.
        zip_source_free(buffer);
        zip_source_free(buffer);
        return std::nullopt;
    }
    // Named copies rather than temporaries, because they must live until zip_close reads them.
    const std::string contentTypes = kContentTypes;
    const std::string relationships = kPackageRelationships;
    const bool added = AddMember(archive, "[Content_Types].xml", contentTypes) &&
                       AddMember(archive, "_rels/.rels", relationships) &&
                       AddMember(archive, "word/document.xml", documentXml);
    if (!added) {
        // Discarding drops the archive's reference to the buffer; the free below drops ours.
        zip_discard(archive);
        zip_source_free(buffer);
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    // Closing writes the archive into the buffer, so ReadBack may run only after it succeeds. A
    // failed close leaves the archive open, hence the discard.
    if (zip_close(archive) == 0) {
        bytes = ReadBack(buffer);
    } else {
        zip_discard(archive);
    }
    zip_source_free(buffer);
    return bytes;
}

}  // namespace proseport
