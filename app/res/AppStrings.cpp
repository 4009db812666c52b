#include "app/res/AppStrings.h"

#include "app/dialogs/EditorStrings.h"
#include "app/dialogs/ShortListStrings.h"
#include "app/engine/ConnectionStringIds.h"
#include "app/engine/GpibStrings.h"
#include "app/engine/OutputStrings.h"
#include "app/engine/ReportStrings.h"
#include "app/engine/RunStrings.h"
#include "app/engine/SequenceFileStrings.h"
#include "app/engine/SettingsStrings.h"
#include "app/dialogs/PortDialogStrings.h"
#include "app/shell/ShellStrings.h"
#include "app/shell/RunControlStrings.h"
#include "exporters/proseport/ProseportStringIds.h"
#include "exporters/sheetport/SheetportStringIds.h"
#include "exporters/webport/WebportStringIds.h"
#include "kitbase/StringIds.h"

namespace appres {

// One table for the whole program, in blocks by the area that uses them.
const platform::StringEntry kAppStrings[] = {
    // ---- Kitbase: report status texts and the chart annex ----
    {kitbase::IDS_NOT_PERFORMED, "not performed", "nicht durchgeführt"},
    {kitbase::IDS_PASSED, "passed", "bestanden"},
    {kitbase::IDS_FAILED, "failed", "nicht bestanden"},
    {kitbase::IDS_INVALID, "invalid", "ungültig"},
    {kitbase::IDS_ANNEX, "Annex:", "Anhang:"},
    {kitbase::IDS_NAN, "NAN", "NAN"},

    // ---- Kitbase: LE payload pattern names ----
    {kitbase::IDS_PATTERN_11110000, "11110000", "11110000"},
    {kitbase::IDS_PATTERN_10101010, "10101010", "10101010"},
    {kitbase::IDS_PATTERN_PRBS15, "PRBS 15", "PRBS 15"},
    {kitbase::IDS_PATTERN_ALL1, "All 1", "Alle 1"},
    {kitbase::IDS_PATTERN_ALL0, "All 0", "Alle 0"},
    {kitbase::IDS_PATTERN_00001111, "00001111", "00001111"},
    {kitbase::IDS_PATTERN_01010101, "01010101", "01010101"},
    {kitbase::IDS_PATTERN_UNKNOWN, "Unknown", "Unbekannt"},
    {kitbase::IDS_PATTERN_PRBS9, "PRBS 9", "PRBS 9"},

    // ---- the sequence editor ----
    {editorstr::IDS_SEQUENCE_FILTER, "Sequence Files (*.seq)|*.seq||", "Sequenzdateien (*.seq)|*.seq||"},
    {editorstr::IDS_REMOVE_MULTIPLE, "Are you sure to remove multiple test items?",
     "Wollen Sie wirklich mehrere Testpunkte entfernen?"},
    {editorstr::IDS_SELECT_ITEMS_FIRST, "Please select some test items first?",
     "Bitte wählen Sie zuerst die Testpunkte aus !"},
    {editorstr::IDS_REMOVE_ALL, "Do you really want to delete all test items ?",
     "Wollen Sie wirklich alle Testpunkte löschen ?"},
    {editorstr::IDS_ALLOCATION_FAILED, "Memory Allocation Error - Restart the program please !",
     "Memory Allocation Error - Bitte starten Sie das Programm neu !"},

    // ---- settings: the password gate ----
    {settingsstr::IDS_PASSWORD_INVALID, "The entered password is invalid!", "Das eingegebene Passwort ist ungültig!"},

    // ---- configuration commands ----
    {settingsstr::IDS_PASSWORD_NOT_EQUAL, "The entered password and it's repetition are not equal!",
     "Das eingegebene Passwort und die Wiederholung sind nicht identisch !"},
    {settingsstr::IDS_PASSWORD_TOO_SHORT, "The entered password is too short!", "Das eingegebene Passwort is zu kurz !"},
    {settingsstr::IDS_RESTART_NEEDED, "This change will only have effect after restarting the software.",
     "Die Änderung wirkt sich erst beim nächsten Programmstart aus !"},
    {settingsstr::IDS_AUX_RS232_PORT, "Auxiliary RS232 Port", "Zusätzlicher RS232-Port"},
    {settingsstr::IDS_AUX_GPIB_PORT1, "Auxiliary GPIB Port 1", "Zusätzlicher GPIB-Port 1"},
    {settingsstr::IDS_AUX_GPIB_PORT2, "Auxiliary GPIB Port 2", "Zusätzlicher GPIB-Port 2"},
    {settingsstr::IDS_AUX_GPIB_PORT3, "Auxiliary GPIB Port 3", "Zusätzlicher GPIB-Port 3"},
    {settingsstr::IDS_AUX_GPIB_PORT3 + 1, "Auxiliary GPIB Port 4", "Zusätzlicher GPIB-Port 4"},
    {settingsstr::IDS_AUX_GPIB_PORT3 + 2, "Auxiliary GPIB Port 5", "Zusätzlicher GPIB-Port 5"},
    {settingsstr::IDS_AUX_GPIB_PORT3 + 3, "Auxiliary GPIB Port 6", "Zusätzlicher GPIB-Port 6"},
    {settingsstr::IDS_AUX_GPIB_PORT3 + 4, "Auxiliary GPIB Port 7", "Zusätzlicher GPIB-Port 7"},
    {settingsstr::IDS_AUX_GPIB_PORT3 + 5, "Auxiliary GPIB Port 8", "Zusätzlicher GPIB-Port 8"},
    {settingsstr::IDS_AUX_GPIB_PORT3 + 6, "Auxiliary GPIB Port 9", "Zusätzlicher GPIB-Port 9"},
    {settingsstr::IDS_AUX_GPIB_PORT3 + 7, "Auxiliary GPIB Port 10", "Zusätzlicher GPIB-Port 10"},

    // ---- the run: step preparation, LE device, run start ----
    {runstr::IDS_ALLOCATION_ERROR, "Error while allocating memory!", "Fehler bei der Speicherreservierung!"},
    {runstr::IDS_TIMEOUT_MESTOR_RS232, "Timeout on the serial interface of the device Mestor",
     "Zeitüberschreitung an der seriellen Schnittstelle des Geräts Mestor"},
    {runstr::IDS_TIMEOUT_MESTOR_GPIB, "Timeout on the GPIB interface of the device Mestor",
     "Zeitüberschreitung an der GPIB-Schnittstelle des Geräts Mestor"},
    {runstr::IDS_TIMEOUT_AUX_RS232, "Timeout on the serial interface of the device Auxiliary",
     "Zeitüberschreitung an der seriellen Schnittstelle des Zusatzgeräts"},
    {runstr::IDS_TIMEOUT_AUX1_GPIB, "Timeout on the GPIB interface of the device Auxiliary 1",
     "Zeitüberschreitung an der GPIB-Schnittstelle des Zusatzgeräts 1"},
    {runstr::IDS_TIMEOUT_AUX2_GPIB, "Timeout on the GPIB interface of the device Auxiliary 2",
     "Zeitüberschreitung an der GPIB-Schnittstelle des Zusatzgeräts 2"},
    {runstr::IDS_SEQUENCE_EMPTY, "The selected sequence is empty !", "Die gewählte Sequenz ist leer !"},
    {runstr::IDS_NO_INITIALISATION, "The selected sequence does not start with an initialisation !",
     "Die gewählte Sequenz beginnt nicht mit einer Initialisierung !"},
    {runstr::IDS_INIT_MARK, "Initi", "Initi"},
    {runstr::IDS_LE_DEVICE_ERROR, "Error while communicating with the BT Low Energy Device !",
     "Fehler bei der Kommunikation mit dem BT-Low-Energy-Gerät !"},
    {runstr::IDS_LE_PROMPT_TX, "Please configure BT LE DUT:\r\nTX testmode\r\nChannel: %d\r\nPayload: %s, %d bytes",
     "Bitte BT-LE-Prüfling einstellen:\r\nTX-Testmodus\r\nKanal: %d\r\nNutzdaten: %s, %d Bytes"},
    {runstr::IDS_LE_PROMPT_END, "Please configure BT LE DUT:\r\nEnd testmode",
     "Bitte BT-LE-Prüfling einstellen:\r\nTestmodus beenden"},
    {runstr::IDS_LE_PROMPT_RX, "Please configure BT LE DUT:\r\nRX testmode\r\nChannel: %d",
     "Bitte BT-LE-Prüfling einstellen:\r\nRX-Testmodus\r\nKanal: %d"},
    {runstr::IDS_LE_PROGRAM_FAILED, "Execution of \"%s\" in directory \"%s\" failed!",
     "Ausführung von \"%s\" im Verzeichnis \"%s\" fehlgeschlagen!"},
    {runstr::IDS_UNTITLED, "Untitled", "Unbenannt"},

    // ---- GPIB adapter binding ----
    {gpibstr::IDS_GPIB_NOT_AVAILABLE,
     "Unable to load GPIB driver.\nThe GPIB functionality is not available.\nPlease check your system !",
     "GPIB-Treiber kann nicht geladen werden.\nDie GPIB-Funktionen stehen nicht zur Verfügung.\n"
     "Bitte überprüfen Sie Ihr System !"},
    {gpibstr::IDS_GPIB_NO_SICL_DRIVER,
     "Unable to load an Agilent GPIB driver.\nThe program tries to load a National Instruments driver.\n"
     "Please check your system !",
     "Ein Agilent-GPIB-Treiber kann nicht geladen werden.\nDas Programm versucht, einen National-Instruments-"
     "Treiber zu laden.\nBitte überprüfen Sie Ihr System !"},
    {gpibstr::IDS_GPIB_NO_NI_DRIVER, "Unable to load a National Instruments GPIB driver.\nPlease check your system !",
     "Ein National-Instruments-GPIB-Treiber kann nicht geladen werden.\nBitte überprüfen Sie Ihr System !"},

    // ---- sequence and configuration files ----
    {seqstr::IDS_SEQUENCE_WRITE_ERROR, "Error while writing the sequence file !", "Fehler beim Schreiben der Sequenzdatei !"},
    {seqstr::IDS_SEQUENCE_READ_ERROR, "Error while reading the sequence file !", "Fehler beim Lesen der Sequenzdatei !"},
    {seqstr::IDS_SEQUENCE_INCOMPLETE, "Impossible to load the sequence completly !",
     "Die Sequenz konnte nicht vollständig geladen werden !"},
    {seqstr::IDS_SEQUENCE_STOPPED,
     "The sequence file %s was loaded only up to record %i: %s.\nThe records from there on are listed among the "
     "deleted items.",
     "Die Sequenzdatei %s wurde nur bis Datensatz %i geladen: %s.\nDie Datensätze ab dort stehen unter den "
     "gelöschten Testpunkten."},
    {seqstr::IDS_REASON_UNKNOWN_ITEM, "unknown item \"%s\"", "unbekannter Testpunkt \"%s\""},
    {seqstr::IDS_REASON_DAMAGED, "damaged record", "beschädigter Datensatz"},
    {seqstr::IDS_DAMAGED_RECORD_ENTRY, "(record %i, damaged)", "(Datensatz %i, beschädigt)"},
    {seqstr::IDS_SEQUENCE_KEPT,
     "The sequence file %s was not written: it holds records that were not loaded.\nChange the sequence or save "
     "it under another name.",
     "Die Sequenzdatei %s wurde nicht geschrieben: sie enthält Datensätze, die nicht geladen wurden.\nÄndern Sie "
     "die Sequenz oder speichern Sie sie unter einem anderen Namen."},

    // ---- the report document ----
    {docstr::IDS_REPORT_INCOMPLETE, "Impossible to load the measurement report completly !",
     "Der Messbericht konnte nicht vollständig geladen werden !"},

    // ---- instrument connections and the bus exchange ----
    {connstr::IDS_GPIB_INIT_MESTOR, "Error while initializing the GPIB device Mestor",
     "Fehler beim Initialisieren des GPIB-Geräts Mestor"},
    {connstr::IDS_GPIB_INIT_AUX1, "Error while initializing the GPIB device Auxiliary 1",
     "Fehler beim Initialisieren des GPIB-Geräts Zusatzgerät 1"},
    {connstr::IDS_GPIB_INIT_AUX2, "Error while initializing the GPIB device Auxiliary 2",
     "Fehler beim Initialisieren des GPIB-Geräts Zusatzgerät 2"},
    {connstr::IDS_GPIB_WRITE_MESTOR, "Error while writing to the device Mestor", "Fehler beim Schreiben an das Gerät Mestor"},
    {connstr::IDS_GPIB_WRITE_AUX1, "Error while writing to the device Auxiliary 1",
     "Fehler beim Schreiben an das Gerät Zusatzgerät 1"},
    {connstr::IDS_GPIB_WRITE_AUX2, "Error while writing to the device Auxiliary 2",
     "Fehler beim Schreiben an das Gerät Zusatzgerät 2"},
    {connstr::IDS_GPIB_READ_AUX1, "Error while reading from the GPIB device Auxiliary 1",
     "Fehler beim Lesen vom GPIB-Gerät Zusatzgerät 1"},
    {connstr::IDS_GPIB_READ_MESTOR, "Error while reading from the GPIB device Mestor", "Fehler beim Lesen vom GPIB-Gerät Mestor"},
    {connstr::IDS_GPIB_READ_AUX2, "Error while reading from the GPIB device Auxiliary 2",
     "Fehler beim Lesen vom GPIB-Gerät Zusatzgerät 2"},
    {connstr::IDS_SERIAL_INIT_MESTOR, "Error while initializing the serial interface of device Mestor",
     "Fehler beim Initialisieren der seriellen Schnittstelle des Geräts Mestor"},
    {connstr::IDS_SERIAL_INIT_AUX, "Error while initializing the serial interface of device Auxiliary",
     "Fehler beim Initialisieren der seriellen Schnittstelle des Zusatzgeräts"},
    {connstr::IDS_SERIAL_READ_MESTOR, "Error while reading from the serial interface of device Mestor",
     "Fehler beim Lesen von der seriellen Schnittstelle des Geräts Mestor"},
    {connstr::IDS_SERIAL_READ_AUX, "Error while reading from the serial interface of device Auxiliary",
     "Fehler beim Lesen von der seriellen Schnittstelle des Zusatzgeräts"},
    {connstr::IDS_GPIB_INIT_AUX3 + 0, "Error while initializing the GPIB device Auxiliary 3",
     "Fehler beim Initialisieren des GPIB-Geräts Zusatzgerät 3"},
    {connstr::IDS_GPIB_INIT_AUX3 + 1, "Error while initializing the GPIB device Auxiliary 4",
     "Fehler beim Initialisieren des GPIB-Geräts Zusatzgerät 4"},
    {connstr::IDS_GPIB_INIT_AUX3 + 2, "Error while initializing the GPIB device Auxiliary 5",
     "Fehler beim Initialisieren des GPIB-Geräts Zusatzgerät 5"},
    {connstr::IDS_GPIB_INIT_AUX3 + 3, "Error while initializing the GPIB device Auxiliary 6",
     "Fehler beim Initialisieren des GPIB-Geräts Zusatzgerät 6"},
    {connstr::IDS_GPIB_INIT_AUX3 + 4, "Error while initializing the GPIB device Auxiliary 7",
     "Fehler beim Initialisieren des GPIB-Geräts Zusatzgerät 7"},
    {connstr::IDS_GPIB_INIT_AUX3 + 5, "Error while initializing the GPIB device Auxiliary 8",
     "Fehler beim Initialisieren des GPIB-Geräts Zusatzgerät 8"},
    {connstr::IDS_GPIB_INIT_AUX3 + 6, "Error while initializing the GPIB device Auxiliary 9",
     "Fehler beim Initialisieren des GPIB-Geräts Zusatzgerät 9"},
    {connstr::IDS_GPIB_INIT_AUX3 + 7, "Error while initializing the GPIB device Auxiliary 10",
     "Fehler beim Initialisieren des GPIB-Geräts Zusatzgerät 10"},
    {connstr::IDS_BINARY_NEEDS_MODEM_OR_HCI,
     "Please check \"Termination/Protocol\" for the Auxiliary RS232 Port. It must be set to \"HCI\" or \"Modem "
     "like\" for binary data transfer.",
     "Bitte prüfen Sie \"Termination/Protocol\" der seriellen Zusatzschnittstelle. Für binäre Datenübertragung muss "
     "\"HCI\" oder \"Modem like\" eingestellt sein."},
    {connstr::IDS_SERIAL_NOT_ENABLED, "Serial port not enabled (Menu->Configuration)! ",
     "Serielle Schnittstelle nicht aktiviert (Menü->Konfiguration)! "},
    {connstr::IDS_AUX_DEVICE_UNKNOWN, "The auxiliary device '%s' is unknown !", "Das Zusatzgerät '%s' ist unbekannt !"},
    {connstr::IDS_AUX_DEVICE_DISABLED, "The auxiliary device '%s' is defined, but was not enabled !",
     "Das Zusatzgerät '%s' ist definiert, aber nicht aktiviert !"},
    {connstr::IDS_BINARY_COMMAND_INVALID,
     "The binary command '%s' for the auxiliary serial port is not valid: it must consist of hexadecimal digits "
     "and hold at most 80 bytes.",
     "Der Binärbefehl '%s' für die serielle Zusatzschnittstelle ist ungültig: er darf nur aus Hexadezimalziffern "
     "bestehen und höchstens 80 Bytes umfassen."},
    {connstr::IDS_REPLY_TOO_LONG, "The reply of the device is longer than 65534 bytes; it was not accepted.",
     "Die Antwort des Geräts ist länger als 65534 Bytes; sie wurde nicht übernommen."},

    // ---- the window: status bar, report view, operator windows ----
    {shellstr::IDS_COLUMN_TEST, "Test Name and Condition", "Testnamen und Bedingungen"},
    {shellstr::IDS_COLUMN_LOWER, "Lower Limit", "Untergrenze"},
    {shellstr::IDS_COLUMN_UPPER, "Upper Limit", "Obergrenze"},
    {shellstr::IDS_COLUMN_VALUE, "Measured Value", "Gemessen"},
    {shellstr::IDS_COLUMN_PF, "P/F", "P/F"},
    {shellstr::IDS_REPORT_TITLE, "Measurement Report", "Messbericht"},
    {shellstr::IDS_PAGE_FOOTER, "page %i of %i", "Seite %i von %i"},
    {shellstr::IDS_COLUMN_RESULT, "Result", "Ergebnis"},
    {shellstr::IDS_RESTART_QUESTION,
     "The new language setting will take effect after restart of 'Telvano'.\n\nDo you want to restart now?",
     "Die neue Spracheinstellung wird nach einem Neustart von 'Telvano' wirksam.\n\nJetzt neu starten?"},
    {shellstr::IDS_EXPORT_WRITE_ERROR, "Error while writing the export file !", "Fehler beim Schreiben der Exportdatei !"},
    {shellstr::IDS_PROCEED_UNSAVED, "Proceed without saving the previously changed sequence?",
     "Ohne Speichern der zuvor geänderten Sequenz fortfahren?"},
    {shellstr::IDS_BUTTON_FONT_FACE, "Sans", "Sans"},
    {shellstr::IDS_RUN_IDLE, "IDLE", "BEREIT"},
    {shellstr::IDS_RUN_PROGRESS, "Item %i of %i (Step %i)", "Prüfpunkt %i von %i (Schritt %i)"},
    {shellstr::IDS_RUN_COUNTS, "%4i passed / %4i failed", "%4i bestanden / %4i nicht bestanden"},
    {shellstr::IDS_YIELD_NONE, "Yield --- % ( --- / --- )", "Ausbeute --- % ( --- / --- )"},
    {shellstr::IDS_YIELD, "Yield %3i%% (%4i/%4i)", "Ausbeute %3i%% (%4i/%4i)"},
    {shellstr::IDS_READY, "Ready", "Bereit"},
    {shellstr::IDS_INACTIVE_SOFTKEY, "Inactive Softkey", "Inaktive Softkey-Taste"},
    {shellstr::IDS_ABOUT_MENU, "&About Telvano...", "&Info über Telvano..."},
    {shellstr::IDS_NOT_AVAILABLE, "This command is not available in this version of Telvano yet.",
     "Dieser Befehl ist in dieser Version von Telvano noch nicht verfügbar."},
    // ---- port dialogs: the bus search and the auxiliary GPIB ports ----
    {portstr::IDS_IEEE488_INIT_ERROR, "Error while initializing the IEEE488 interface !",
     "Fehler beim Initialisieren der IEEE488 Schnittstelle !"},
    {portstr::IDS_WARNING, "Warning", "Warnung"},
    {portstr::IDS_DEVICE_NOT_CONNECTED, "Expected IEEE 488 device not connected !",
     "Das erwartete IEEE 488 Gerät ist nicht mit dem Controller verbunden !"},
    {portstr::IDS_PLEASE_WAIT, "Please wait ...", "Bitte warten ..."},
    {portstr::IDS_CONFIGURATION_CHANGED,
     "The system configuration has to be changed !\nPlease close the \"Configure Remote Port\" dialog and call it again.",
     "Die Systemkonfiguration muß geändert werden !\nBitte verlassen Sie den Dialog \"Konfiguration "
     "Fernsteuerschnittstelle\" und rufen sie ihn erneut auf !"},
    {portstr::IDS_AUX_GPIB_CAPTION, "Auxiliary GPIB Port %i", "GPIB Hilfsschnittstelle %i"},
    {portstr::IDS_NO_GPIB_ADAPTER,
     "No GPIB driver is loaded: the bus cannot be searched.\nChoose the controller card, close the dialog with OK "
     "and open it again.",
     "Es ist kein GPIB Treiber geladen: der Bus kann nicht durchsucht werden.\nWählen Sie die Controllerkarte, "
     "schließen Sie den Dialog mit OK und rufen Sie ihn erneut auf."},
    // ---- exports, end-of-run output, report history, view options, chart copy ----
    {outputstr::IDS_FILTER_REPORT, "Measurement Report Files (*.mrp)||", "Messberichte (*.mrp)||"},
    {outputstr::IDS_FILTER_XML_EXPORT, "Export XML Files (*.xml)||", "Export XML Datei (*.xml)||"},
    {outputstr::IDS_FILTER_BITMAP, "Bitmap Files (*.bmp)||", "Bitmap-Dateien (*.bmp)||"},
    {outputstr::IDS_FILTER_TEXT, "Export Text Files (*.%s)||", "Export Textdatei (*.%s)||"},
    {outputstr::IDS_FILTER_XML, "Export XML Files (*.xml)||", "Export XML Datei (*.xml)||"},
    {outputstr::IDS_FILTER_HTML, "Export HTML Files (*.html)||", "Export HTML Datei (*.html)||"},
    {webportstr::IDS_COLUMN_UNIT, "Unit", "Einheit"},
    {webportstr::IDS_FILTER_HTM, "Export HTML Files (*.htm)||", "Export HTML Datei (*.htm)||"},
    {sheetportstr::IDS_FILTER_XLSX, "Export Spreadsheet Files (*.xlsx)||", "Export Tabellendatei (*.xlsx)||"},
    {proseportstr::IDS_FILTER_DOCX, "Export Document Files (*.docx)||", "Export Textdokument (*.docx)||"},
    {outputstr::IDS_CLIPBOARD_OPEN, "Cannot open the clipboard !", "Die Zwischenablage kann nicht geöffnet werden !"},
    {outputstr::IDS_CLIPBOARD_EMPTY, "Cannot empty the clipboard !", "Die Zwischenablage kann nicht geleert werden !"},
    {outputstr::IDS_CLIPBOARD_SET, "Unable to set clipboard data !",
     "Die Daten können nicht in die Zwischenablage gelegt werden !"},
    {outputstr::IDS_FILTER_MENU, "Filter", "Filter"},
    {outputstr::IDS_HISTORY_PASSED, "Report No.%i Tests passed", "Bericht Nr.%i Tests bestanden"},
    {outputstr::IDS_HISTORY_FAILED, "Report No.%i Tests failed", "Bericht Nr.%i Tests nicht bestanden"},
    {outputstr::IDS_HISTORY_EMPTY, "Report No.%i", "Bericht Nr.%i"},
    {outputstr::IDS_EXPORT_SKIPPED, "The report was not exported to\n%s\nbecause it has not been shown yet.",
     "Der Bericht wurde nicht exportiert nach\n%s\nweil er noch nicht angezeigt wurde."},
    {outputstr::IDS_NAME_OUTSIDE,
     "The generated report name lies outside the autosave folder:\n%s\nThe report is not saved. Please check the "
     "file name prefixes.",
     "Der erzeugte Berichtsname liegt außerhalb des Autosave-Verzeichnisses:\n%s\nDer Bericht wird nicht "
     "gespeichert. Bitte prüfen Sie die Dateinamen-Präfixe."},
    {outputstr::IDS_BITMAP_WRITE_ERROR, "The picture file could not be written:\n%s",
     "Die Bilddatei konnte nicht geschrieben werden:\n%s"},

    // ---- run control: the names a code or a short-list entry gives ----
    {runctlstr::IDS_NOT_A_SEQUENCE_NAME,
     "\"%s\" cannot be used as a sequence name.\nA sequence name is a plain file name: no \"/\", \"\\\", \"..\" and no control characters.",
     "\"%s\" kann nicht als Sequenzname verwendet werden.\nEin Sequenzname ist ein einfacher Dateiname: kein \"/\", \"\\\", \"..\" und keine Steuerzeichen."},
    {runctlstr::IDS_NOT_A_SEQUENCE_KEY,
     "\"%s\" cannot be used as a list entry.\nA list entry is a plain name: no \"/\", \"\\\", \"..\", \"=\", \"[\", \"]\", \";\" and no control characters.",
     "\"%s\" kann nicht als Listeneintrag verwendet werden.\nEin Listeneintrag ist ein einfacher Name: kein \"/\", \"\\\", \"..\", \"=\", \"[\", \"]\", \";\" und keine Steuerzeichen."},
    {runctlstr::IDS_PROMPT_START, "Start a new measurement\nStart (Ctrl+F1)", "Eine neue Messung starten\nStart (Strg+F1)"},
    {runctlstr::IDS_PROMPT_STOP, "Stop the current measurement\nStop (Ctrl+F2)",
     "Die laufende Messung anhalten\nStopp (Strg+F2)"},
    {runctlstr::IDS_PROMPT_PAUSE, "Stop the current measurement temporarily and restart it\nPause (Ctrl+F3)",
     "Die laufende Messung unterbrechen und fortsetzen\nPause (Strg+F3)"},
    {runctlstr::IDS_PROMPT_STEP, "Step over a single test point\nStep (Ctrl+F4)",
     "Einen einzelnen Testpunkt ausführen\nEinzelschritt (Strg+F4)"},
    {runctlstr::IDS_NO_SEQUENCE_NAME, "No sequence is given for \"%s\" !", "Für \"%s\" ist keine Sequenz angegeben !"},
    {runctlstr::IDS_SEQUENCE_INI_WRITE_ERROR, "The sequence could not be written to Sequence.ini !",
     "Die Sequenz konnte nicht in Sequence.ini eingetragen werden !"},

    // ---- the short-list settings: Shortcut.ini written from the dialog ----
    {shortliststr::IDS_SHORTCUT_WRITE_ERROR, "The entry could not be written to\n%s !",
     "Der Eintrag konnte nicht geschrieben werden in\n%s !"},
    {shortliststr::IDS_SHORTCUT_DELETE_ERROR, "The entry could not be deleted, the file is unchanged:\n%s\n%s",
     "Der Eintrag konnte nicht gelöscht werden, die Datei ist unverändert:\n%s\n%s"},
};

const size_t kAppStringCount = sizeof(kAppStrings) / sizeof(kAppStrings[0]);

TV_STRING_TABLE(kAppStrings);

}  // namespace appres
