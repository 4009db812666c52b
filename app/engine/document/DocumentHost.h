// What the report document needs of the program that holds it: the settings
// (the folder the report dialogs open in, the view's reset), the plug-ins
// whose items it replays and the link they replay on. The application model
// gives them (app/engine/run/RunModel.h).
#pragma once

class AppSettings;
class PluginRegistry;
class SubModuleLink;
class TestItems;

class DocumentHost {
public:
    virtual AppSettings& Settings() = 0;
    virtual const PluginRegistry& Registry() const = 0;
    // The one link object; null until the program has made it.
    virtual SubModuleLink* Link() const = 0;
    // The item of that name that a plug-in gave, or null.
    TestItems* FindItem(const char* name) const;

protected:
    ~DocumentHost() = default;
};
