// The registry of test-item plug-ins: every library of the start-up folder
// that creates a test item of our Kitbase, built against its layout, is
// registered under the name the item gives, with the version text of its
// file; the plug-in files it left out are kept with the reason, so that a
// sequence or a report naming an item no plug-in gave can name them. The
// application object owns one and fills it once at start-up.
#pragma once

#include <string>
#include <vector>

#include "platform/mfc.h"

class TestItems;
struct WIN32_FIND_DATA;

class PluginRegistry {
public:
    // Entry i of the three arrays belongs to the same plug-in, in the order
    // the scan accepted them.
    CPtrArray m_TestItems;              // TestItems*, owned by their plug-ins
    CStringArray m_TestItemNames;       // what each item's GetName gave
    CStringArray m_TestItemVersions;    // version text of each plug-in's file

    // The plug-ins of the folder that the scan left out: built for another
    // version of the program (another layout of the link object or the
    // item class, none told, another compatibility text), a library the
    // loader could not open (a function or library it needs missing, built
    // for another kind of computer, no library at all), a link to a file
    // that is not there, or a folder named like a plug-in file, but for the
    // program's own libraries. Nothing of them runs, and their items' names
    // are unknown.
    struct SkippedPlugin {
        std::string file;        // as opened, with its folder
        // Why it did not open (pluginfile::NotOpenedReason and the like);
        // empty: it opened, and was built for another version.
        std::string openError;
    };
    std::vector<SkippedPlugin> m_SkippedPlugins;

    // Empties the registry and fills it from the libraries of the folder.
    void Scan(const std::string& folder);
    // Opens the library at path (with its folder) and registers its item if
    // it is a plug-in of ours; true when it was registered. found: the
    // file's search record, for the time in the version text; may be null.
    bool Load(const std::string& path, const WIN32_FIND_DATA* found);
    // The item registered first under the name (case and all), or null.
    TestItems* Find(const char* name) const;

    // A line for each plug-in file left out, in file-name order, each begun
    // by a line feed, to follow a message; empty without any. It names the
    // file and either the reason or that it must be rebuilt.
    CString SkippedPluginsText() const;
};
