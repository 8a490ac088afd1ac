<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AROGUI::AddClimateDataDialog</name>
    <message>
        <location filename="../../climate-gui/src/AROGUI_AddClimateDataDialog.ui" line="+14"/>
        <source>Add climate data</source>
        <translation>Klimadaten hinzufügen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remote</source>
        <translation>Online</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>No address of a climate catalogue is set: stations cannot be downloaded. Climate files can be added in the tab &apos;File&apos;.</source>
        <translation>Es ist keine Adresse eines Klimadatenkatalogs eingestellt: Stationen können nicht heruntergeladen werden. Klimadateien lassen sich im Reiter &apos;Datei&apos; hinzufügen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Annual mean temperature</source>
        <translation>Jahresmitteltemperatur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Annual rain sum</source>
        <translation>Jahresniederschlag</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Add to local database</source>
        <translation>Zur lokalen Datenbank hinzufügen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../climate-gui/src/AROGUI_AddClimateDataDialog.cpp" line="+136"/>
        <location line="+19"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+27"/>
        <location line="+21"/>
        <location line="+3"/>
        <location line="+43"/>
        <location line="+17"/>
        <location line="+17"/>
        <source>Climate data import</source>
        <translation>Klimadatenimport</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>No response from remote server. Cannot read climate data.</source>
        <translation>Keine Antwort vom Server. Die Klimadaten können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remote access error</source>
        <translation>Fehler beim Serverzugriff</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+3"/>
        <source>Cannot read climate data.</source>
        <translation>Die Klimadaten können nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Climate file already exist. Climate not added.</source>
        <translation>Die Klimadatei existiert bereits. Das Klima wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Climate added to user database.</source>
        <translation>Das Klima wurde zur Benutzerdatenbank hinzugefügt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+21"/>
        <location line="+15"/>
        <source>Write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>The climate file &apos;%1&apos; already exists in the user climate database. Replace it?</source>
        <translation>Die Klimadatei &apos;%1&apos; existiert bereits in der Benutzer-Klimadatenbank. Soll sie ersetzt werden?</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+15"/>
        <source>Cannot write climate data to user database</source>
        <translation>Die Klimadaten können nicht in die Benutzerdatenbank geschrieben werden</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Write success</source>
        <translation>Erfolgreich geschrieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Climate data written to user database</source>
        <translation>Die Klimadaten wurden in die Benutzerdatenbank geschrieben</translation>
    </message>
</context>
<context>
    <name>AROGUI::AddClimateFileWidget</name>
    <message>
        <location filename="../../climate-gui/src/AROGUI_AddClimateFileWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Current user climate</source>
        <translation>Aktuelles Benutzerklima</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Name and category</source>
        <translation>Name und Kategorie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Name and categories</source>
        <translation>Name und Kategorien</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The categories will be used as directories. Maximum 4 categories are possible. Empty categories will not be used.</source>
        <translation>Die Kategorien werden als Verzeichnisse verwendet. Höchstens 4 Kategorien sind möglich. Leere Kategorien werden nicht verwendet.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Category 1</source>
        <translation>Kategorie 1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Category 2</source>
        <translation>Kategorie 2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Category 3</source>
        <translation>Kategorie 3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Category 4</source>
        <translation>Kategorie 4</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Climate file</source>
        <translation>Klimadatei</translation>
    </message>
    <message>
        <location filename="../../climate-gui/src/AROGUI_AddClimateFileWidget.cpp" line="+35"/>
        <source>Climate files (*.kvb *.wac *.epw *.dat);; All files (*.*)</source>
        <translation>Klimadateien (*.kvb *.wac *.epw *.dat);; Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>No user climate database directory is set.</source>
        <translation>Es ist kein Verzeichnis für die Benutzer-Klimadatenbank eingestellt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please enter a name.</source>
        <translation>Bitte geben Sie einen Namen ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Names and categories must not be &apos;.&apos; or &apos;..&apos; and must not contain &apos;/&apos; or &apos;\&apos;.</source>
        <translation>Namen und Kategorien dürfen nicht &apos;.&apos; oder &apos;..&apos; sein und dürfen weder &apos;/&apos; noch &apos;\&apos; enthalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid name &apos;%1&apos;.</source>
        <translation>Ungültiger Name &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid category &apos;%1&apos;.</source>
        <translation>Ungültige Kategorie &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Error while loading climate file</source>
        <translation>Fehler beim Laden der Klimadatei</translation>
    </message>
</context>
<context>
    <name>AROGUI::ClimateDataTableModel</name>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateDataTableModel.cpp" line="+41"/>
        <location line="+34"/>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Temperature [C]</source>
        <translation>Temperatur [C]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RelativeHumidity [%]</source>
        <translation>Relative Feuchte [%]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DirectRadiationNormal [W/m2]</source>
        <translation>Direktstrahlung normal [W/m2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DiffuseRadiationHorizontal [W/m2]</source>
        <translation>Diffusstrahlung horizontal [W/m2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WindDirection [Deg]</source>
        <translation>Windrichtung [Grad]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WindVelocity [m/s]</source>
        <translation>Windgeschwindigkeit [m/s]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LongWaveCounterRadiation [W/m2]</source>
        <translation>Langwellige Gegenstrahlung [W/m2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AirPressure [Pa]</source>
        <translation>Luftdruck [Pa]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rain [l/m2h]</source>
        <translation>Niederschlag [l/m2h]</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Time [%1]</source>
        <translation>Zeit [%1]</translation>
    </message>
    <message>
        <location line="+189"/>
        <source>Invalid value found in row #%1</source>
        <translation>Ungültiger Wert in Zeile #%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A value is missing in row #%1</source>
        <translation>In Zeile #%1 fehlt ein Wert</translation>
    </message>
</context>
<context>
    <name>AROGUI::ClimateLocationWidget</name>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateLocationWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Select location from standard or from user climate database.</source>
        <translation>Wählen Sie den Standort aus der Standard- oder der Benutzer-Klimadatenbank.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select climate data and location</source>
        <translation>Klimadaten und Standort wählen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No climate data</source>
        <translation>Keine Klimadaten</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Copy to...</source>
        <translation>Kopieren nach...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Climate data report</source>
        <translation>Klimadatenbericht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Climate Information Website</source>
        <translation>Webseite mit Klimainformationen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Climate database</source>
        <translation>Klimadatenbank</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Climate data file</source>
        <translation>Klimadatendatei</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Data file path:</source>
        <translation>Dateipfad:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reference:</source>
        <translation>Verweis:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reference with file path relative to project file</source>
        <translation>Verweis mit Dateipfad relativ zur Projektdatei</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Reference with absolute file path</source>
        <translation>Verweis mit absolutem Dateipfad</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Climate data description</source>
        <translation>Beschreibung der Klimadaten</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Latitude [+90..-90 Deg]:</source>
        <translation>Breitengrad [+90..-90 Grad]:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Longitude [-180..180 Deg]:</source>
        <translation>Längengrad [-180..180 Grad]:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Albedo [0..1]:</source>
        <translation>Albedo [0..1]:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Preview climate data</source>
        <translation>Vorschau der Klimadaten</translation>
    </message>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateLocationWidget.cpp" line="+39"/>
        <source>UTC %1%2</source>
        <translation>UTC %1%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Latitude in degrees, -90 (south pole) to +90 (north pole).</source>
        <translation>Breitengrad in Grad, -90 (Südpol) bis +90 (Nordpol).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude in degrees -180 (west) to +180 (east).</source>
        <translation>Längengrad in Grad, -180 (West) bis +180 (Ost).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dry leveled soil - 0.2</source>
        <translation>Trockener ebener Boden - 0,2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clay soil - 0.23</source>
        <translation>Lehmboden - 0,23</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light sand - 0.37</source>
        <translation>Heller Sand - 0,37</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Coniferous forest - 0.12</source>
        <translation>Nadelwald - 0,12</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deciduous forest - 0.2</source>
        <translation>Laubwald - 0,2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pavement - 0.15</source>
        <translation>Straßenbelag - 0,15</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red tiles - 0.33</source>
        <translation>Rote Dachziegel - 0,33</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wet medium grained snow - 0.64</source>
        <translation>Nasser mittelkörniger Schnee - 0,64</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dry new fallen snow - 0.82</source>
        <translation>Trockener Neuschnee - 0,82</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Climate data container files (*.kvb *.epw *.wac);;All files (*.*)</source>
        <translation>Klimadatendateien (*.kvb *.epw *.wac);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>No valid climate selected.</source>
        <translation>Kein gültiges Klima ausgewählt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User climate data file.</source>
        <translation>Benutzer-Klimadatendatei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Climate data from user database.</source>
        <translation>Klimadaten aus der Benutzerdatenbank.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Climate data from standard database.</source>
        <translation>Klimadaten aus der Standarddatenbank.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Non-cyclic data</source>
        <translation>Nicht zyklische Daten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cyclic annual</source>
        <translation>Jährlich zyklisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>City/Country</source>
        <translation>Stadt/Land</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Error while loading climate file</source>
        <translation>Fehler beim Laden der Klimadatei</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+14"/>
        <location line="+9"/>
        <location line="+39"/>
        <source>Climate selection</source>
        <translation>Klimaauswahl</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Website error!</source>
        <translation>Fehler beim Öffnen der Webseite!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot open website &apos;%1&apos;</source>
        <translation>Die Webseite &apos;%1&apos; kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>AROGUI::ClimateTableViewDialog</name>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateTableViewDialog.ui" line="+14"/>
        <source>Table of climate data</source>
        <translation>Tabelle der Klimadaten</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Copy values to clipboard</source>
        <translation>Werte in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateTableViewDialog.cpp" line="+31"/>
        <source>Climate table view %1</source>
        <translation>Klimadatentabelle %1</translation>
    </message>
</context>
<context>
    <name>AROGUI::ClimateTreeModelBase</name>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateTreeModelBase.cpp" line="+87"/>
        <source>World</source>
        <translation>Welt</translation>
    </message>
</context>
<context>
    <name>AROGUI::ClimateTreeModelRemote</name>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateTreeModelRemote.cpp" line="+72"/>
        <source>Create climate model</source>
        <translation>Klimakatalog wird aufgebaut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Asia</source>
        <translation>Asien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South Pacific</source>
        <translation>Südpazifik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Antarctica</source>
        <translation>Antarktis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Somewhere</source>
        <translation>Irgendwo</translation>
    </message>
</context>
<context>
    <name>AROGUI::ClimateTreeSelector</name>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateTreeSelector.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+11"/>
        <location line="+54"/>
        <location line="+11"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Solar radiation</source>
        <translation>Solarstrahlung</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Longwave</source>
        <translation>Langwellig</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Driving rain</source>
        <translation>Schlagregen</translation>
    </message>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateTreeSelector.cpp" line="+224"/>
        <source>Add climate data</source>
        <translation>Klimadaten hinzufügen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Unknown network error</source>
        <translation>Unbekannter Netzwerkfehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remote access error</source>
        <translation>Fehler beim Serverzugriff</translation>
    </message>
</context>
<context>
    <name>AROGUI::ClimateViewWidget</name>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateViewWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Annual mean temperature:</source>
        <translation>Jahresmitteltemperatur:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Annual rain load:</source>
        <translation>Jährliche Regenmenge:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ClimateViewWidget.cpp" line="+46"/>
        <source>Time [d]</source>
        <translation>Zeit [d]</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Temperature [C]</source>
        <translation>Temperatur [C]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Relative Humidity [%]</source>
        <translation>Relative Feuchte [%]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>relative Humidity</source>
        <translation>relative Feuchte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shortwave Radiation [W/m2]</source>
        <translation>Kurzwellige Strahlung [W/m2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>direct Radiation</source>
        <translation>Direktstrahlung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>diffuse Radiation</source>
        <translation>Diffusstrahlung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longwave Counter Radiation [W/m2]</source>
        <translation>Langwellige Gegenstrahlung [W/m2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longwave counter radiation</source>
        <translation>Langwellige Gegenstrahlung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rain flow density [L/m2h]</source>
        <translation>Regenstromdichte [L/m2h]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rain</source>
        <translation>Regen</translation>
    </message>
</context>
<context>
    <name>AROGUI::ZoomingTableView</name>
    <message>
        <location filename="../../climate-gui/src/AROGUI_ZoomingTableView.cpp" line="+122"/>
        <source>Cannot paste into disabled column. Please select editable column, first!</source>
        <translation>In eine gesperrte Spalte kann nicht eingefügt werden. Bitte wählen Sie zuerst eine bearbeitbare Spalte!</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Row #%1 contains %2 colums, but previous row(s) contained %3.</source>
        <translation>Zeile #%1 enthält %2 Spalten, die vorherigen Zeilen enthielten aber %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Time value %1 in row #%2 is a value, but previous rows had a date/time stamp.</source>
        <translation>Der Zeitwert %1 in Zeile #%2 ist eine Zahl, die vorherigen Zeilen hatten aber einen Zeitstempel.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time value %1 in row #%2 is neither a number nor a value date/time stamp (expected format is &apos;dd.MM.yyyy hh:mm:ss&apos;).</source>
        <translation>Der Zeitwert %1 in Zeile #%2 ist weder eine Zahl noch ein gültiger Zeitstempel (erwartetes Format ist &apos;dd.MM.yyyy hh:mm:ss&apos;).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Time value %1 in row #%2 is a date/time stamp, but previous rows had a number value.</source>
        <translation>Der Zeitwert %1 in Zeile #%2 ist ein Zeitstempel, die vorherigen Zeilen hatten aber einen Zahlenwert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Value %1 in column 1 of row #%2 is not a valid number.</source>
        <translation>Der Wert %1 in Spalte 1 der Zeile #%2 ist keine gültige Zahl.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Value %1 in column %2 of row #%3 is not a valid number.</source>
        <translation>Der Wert %1 in Spalte %2 der Zeile #%3 ist keine gültige Zahl.</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../app/src/AboutDialog.cpp" line="+18"/>
        <source>About %1 - %2 - Version %3</source>
        <translation>Über %1 - %2 - Version %3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Room thermal simulation</source>
        <translation>Thermische Raumsimulation</translation>
    </message>
</context>
<context>
    <name>ButtonBar</name>
    <message>
        <location filename="../../app/src/ButtonBar.cpp" line="+20"/>
        <source>Language Changed</source>
        <translation>Sprache geändert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please restart the program to activate the selected language!</source>
        <translation>Bitte starten Sie das Programm neu, um die gewählte Sprache zu aktivieren!</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Shows information about the program.</source>
        <translation>Zeigt Informationen über das Programm.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create a new default project (Ctrl + N).</source>
        <translation>Erstellt ein neues Standardprojekt (Strg + N).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saves current project (Ctrl + S).</source>
        <translation>Speichert das aktuelle Projekt (Strg + S).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loads a project (Ctrl + O).</source>
        <translation>Lädt ein Projekt (Strg + O).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exports calculation results.</source>
        <translation>Exportiert die Berechnungsergebnisse.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Generates calculation report (Alt + R).</source>
        <translation>Erstellt den Berechnungsbericht (Alt + R).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Triggers a recalculation (Ctrl + R).</source>
        <translation>Startet eine Neuberechnung (Strg + R).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change currently used language.</source>
        <translation>Wechselt die Sprache der Benutzeroberfläche.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the program (asks for saving confirmation first).</source>
        <translation>Beendet das Programm (fragt vorher, ob gespeichert werden soll).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switches to room edit mode.</source>
        <translation>Wechselt zur Eingabe des Raums.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switches to material database edit mode.</source>
        <translation>Wechselt zur Bearbeitung der Materialdatenbank.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switches to construction database edit mode.</source>
        <translation>Wechselt zur Bearbeitung der Konstruktionsdatenbank.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switches to window database edit mode.</source>
        <translation>Wechselt zur Bearbeitung der Fensterdatenbank.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switches to shading type database edit mode.</source>
        <translation>Wechselt zur Bearbeitung der Sonnenschutzdatenbank.</translation>
    </message>
</context>
<context>
    <name>ConfirmationMessageBox</name>
    <message>
        <location filename="../../app/src/ConfirmationMessageBox.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Do not show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>ConstructionDBModel</name>
    <message>
        <location filename="../../app/src/ConstructionDBModel.cpp" line="+47"/>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insulation</source>
        <translation>Dämmung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction</source>
        <translation>Konstruktion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Layers</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U [W/m2K]</source>
        <translation>U [W/m2K]</translation>
    </message>
</context>
<context>
    <name>ConstructionDBWidget</name>
    <message>
        <location filename="../../app/src/ConstructionDBWidget.cpp" line="+28"/>
        <source>Adds a new construction type.</source>
        <translation>Fügt einen neuen Konstruktionstyp hinzu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removes the currently selected construction type.</source>
        <translation>Entfernt den ausgewählten Konstruktionstyp.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy the currently selected construction type.</source>
        <translation>Kopiert den ausgewählten Konstruktionstyp.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Construction name</source>
        <translation>Name der Konstruktion</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All insulation types</source>
        <translation>Alle Dämmarten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All material types</source>
        <translation>Alle Materialarten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>All construction types</source>
        <translation>Alle Bauteilarten</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Construction Types</source>
        <translation>Konstruktionstypen</translation>
    </message>
</context>
<context>
    <name>ConstructionEditWidget</name>
    <message>
        <location filename="../../app/src/ConstructionEditWidget.ui" line="+20"/>
        <source>Construction editor</source>
        <translation>Konstruktionseditor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Construction description</source>
        <translation>Beschreibung der Konstruktion</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>en</source>
        <translation>en</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Construction usage:</source>
        <translation>Bauteilart:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User key 1</source>
        <translation>Benutzerschlüssel 1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Insulation type:</source>
        <translation>Dämmart:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User key 2</source>
        <translation>Benutzerschlüssel 2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Main/load bearing material:</source>
        <translation>Tragendes Hauptmaterial:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Material layers</source>
        <translation>Materialschichten</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Number of layers:</source>
        <translation>Anzahl der Schichten:</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>U-Value (assuming standard heat transfer coefficients) [W/m&lt;sup&gt;2&lt;/sup&gt;K]:</source>
        <translation>U-Wert (mit Standard-Wärmeübergangskoeffizienten) [W/m&lt;sup&gt;2&lt;/sup&gt;K]:</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Export as Varnel model...</source>
        <translation>Als Varnel-Modell exportieren...</translation>
    </message>
    <message>
        <location filename="../../app/src/ConstructionEditWidget.cpp" line="+92"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Width [cm]</source>
        <translation>Dicke [cm]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>rho [kg/m3]</source>
        <translation>rho [kg/m3]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cT [J/kgK]</source>
        <translation>cT [J/kgK]</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>lambda [W/mK]</source>
        <translation>lambda [W/mK]</translation>
    </message>
    <message>
        <location line="+340"/>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Invalid number format, please enter a valid decimal number!</source>
        <translation>Ungültiges Zahlenformat, bitte geben Sie eine gültige Dezimalzahl ein!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Layer widths must be larger than 1 mm. Ignore smaller layers, they will not affect the thermal storage mass!</source>
        <translation>Schichtdicken müssen größer als 1 mm sein. Lassen Sie dünnere Schichten weg, sie beeinflussen die thermische Speichermasse nicht!</translation>
    </message>
    <message>
        <location line="+126"/>
        <location line="+4"/>
        <location line="+41"/>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+4"/>
        <source>Export failed: %1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Select export folder</source>
        <translation>Exportordner wählen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Replace files</source>
        <translation>Dateien ersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These files exist already and will be replaced:
%1

Replace them?</source>
        <translation>Diese Dateien existieren bereits und werden ersetzt:
%1

Sollen sie ersetzt werden?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not create subdirectories for export.</source>
        <translation>Die Unterverzeichnisse für den Export konnten nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Created construction file &apos;%1&apos; and the following material files:
</source>
        <translation>Die Konstruktionsdatei &apos;%1&apos; und folgende Materialdateien wurden erstellt:
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export complete</source>
        <translation>Export abgeschlossen</translation>
    </message>
</context>
<context>
    <name>ConstructionSolver</name>
    <message>
        <location filename="../../model/src/MV_ConstructionSolver.cpp" line="+62"/>
        <source>Error during mesh generation.</source>
        <translation>Fehler bei der Gittererzeugung.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Material &apos;%1&apos; not parametrized for moisture calculation.</source>
        <translation>Das Material &apos;%1&apos; ist nicht für die Feuchteberechnung parametriert.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Construction has no construction type.</source>
        <translation>Die Konstruktion hat keinen Konstruktionstyp.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Construction type has no layers.</source>
        <translation>Der Konstruktionstyp hat keine Schichten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Construction type has %1 layer widths but %2 layer materials.</source>
        <translation>Der Konstruktionstyp hat %1 Schichtdicken, aber %2 Schichtmaterialien.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Layer #%1 has an invalid width of %2 m.</source>
        <translation>Schicht #%1 hat die ungültige Dicke %2 m.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Material with Id &apos;%1&apos; not defined.</source>
        <translation>Das Material mit der Id &apos;%1&apos; ist nicht definiert.</translation>
    </message>
</context>
<context>
    <name>ConstructionType</name>
    <message>
        <location filename="../../model/src/MV_ConstructionType.cpp" line="+33"/>
        <source>Non insulated</source>
        <translation>Ungedämmt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inside insulated</source>
        <translation>Innengedämmt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Core insulated</source>
        <translation>Kerngedämmt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outside insulated</source>
        <translation>Außengedämmt</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <location line="+16"/>
        <source>Miscellaneous</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+14"/>
        <location line="+16"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Brick masonry</source>
        <translation>Ziegelmauerwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Natural stone masonry</source>
        <translation>Natursteinmauerwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Concrete</source>
        <translation>Beton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wooden construction</source>
        <translation>Holzbau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Framework construction</source>
        <translation>Fachwerk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loam wall</source>
        <translation>Lehmwand</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Outer wall</source>
        <translation>Außenwand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outer wall to ground</source>
        <translation>Außenwand gegen Erdreich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inner wall</source>
        <translation>Innenwand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sloped roof</source>
        <translation>Steildach</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flat roof</source>
        <translation>Flachdach</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floor to cellar</source>
        <translation>Kellerdecke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Floor to ground</source>
        <translation>Boden gegen Erdreich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ceiling</source>
        <translation>Geschossdecke</translation>
    </message>
</context>
<context>
    <name>ConstructionViewDialog</name>
    <message>
        <location filename="../../app/src/ConstructionViewDialog.ui" line="+14"/>
        <location filename="../../app/src/ConstructionViewDialog.cpp" line="+61"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>CoolingModelInputWidget</name>
    <message>
        <location filename="../../app/src/CoolingModelInputWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Maximum cooling power [W]:</source>
        <translation>Maximale Kühlleistung [W]:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Schedules</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Relative Humidity</source>
        <translation>Relative Feuchte</translation>
    </message>
    <message>
        <location filename="../../app/src/CoolingModelInputWidget.cpp" line="+20"/>
        <source>Set point temperature</source>
        <translation>Solltemperatur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A temperature between -80 and 100 degree C.</source>
        <translation>Eine Temperatur zwischen -80 und 100 °C.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set point relative humidity</source>
        <translation>Sollwert der relativen Feuchte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A relative humidity between 0 and 100 %.</source>
        <translation>Eine relative Feuchte zwischen 0 und 100 %.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schedules for Set Points</source>
        <translation>Zeitpläne der Sollwerte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum cooling power must be a value between 0 and 1000 MW.</source>
        <translation>Die maximale Kühlleistung muss ein Wert zwischen 0 und 1000 MW sein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No cooling</source>
        <translation>Keine Kühlung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Simple A/C model</source>
        <translation>Einfaches Klimaanlagenmodell</translation>
    </message>
</context>
<context>
    <name>DIN4108_2InputWidget</name>
    <message>
        <location filename="../../app/src/DIN4108_2InputWidget.ui" line="+20"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Building type</source>
        <translation>Gebäudeart</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Residential</source>
        <translation>Wohngebäude</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Commercial</source>
        <translation>Nichtwohngebäude</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Shading control type</source>
        <translation>Art der Sonnenschutzsteuerung</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+128"/>
        <location line="+93"/>
        <source>Explanation</source>
        <translation>Erläuterung</translation>
    </message>
    <message>
        <location line="-209"/>
        <source>Maximum heating load in [W]</source>
        <translation>Maximale Heizlast in [W]</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Basic ventilation</source>
        <translation>Grundlüftung</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>During occupancy hours</source>
        <translation>Während der Nutzungszeit</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+21"/>
        <location line="+42"/>
        <location line="+93"/>
        <source>Air change rate in [1/h]</source>
        <translation>Luftwechselrate in [1/h]</translation>
    </message>
    <message>
        <location line="-142"/>
        <source>Outside occupancy hours</source>
        <translation>Außerhalb der Nutzungszeit</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Enhanced day ventialtion</source>
        <translation>Erhöhte Taglüftung</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Enhanced night ventilation</source>
        <translation>Erhöhte Nachtlüftung</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Only window ventilation (max. 2 1/h)</source>
        <translation>Nur Fensterlüftung (max. 2 1/h)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cross-ventilation possible (max. 5 1/h)</source>
        <translation>Querlüftung möglich (max. 5 1/h)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mechanical ventilation system (no max.)</source>
        <translation>Lüftungsanlage (ohne Höchstwert)</translation>
    </message>
    <message>
        <location filename="../../app/src/DIN4108_2InputWidget.cpp" line="+52"/>
        <source>Always shaded</source>
        <translation>Immer verschattet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No shading</source>
        <translation>Keine Verschattung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automated shading</source>
        <translation>Automatischer Sonnenschutz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User defined shading control</source>
        <translation>Benutzerdefinierte Sonnenschutzsteuerung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Air change rate must be higher or equal 0 h&lt;sup&gt;-1&lt;/sup&gt;</source>
        <translation>Die Luftwechselrate muss größer oder gleich 0 h&lt;sup&gt;-1&lt;/sup&gt; sein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Maximum heating power must be higher or equal 0 W</source>
        <translation>Die maximale Heizleistung muss größer oder gleich 0 W sein</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+171"/>
        <source>Air change rate must be &gt;= 0 and &lt;= %1 h&lt;sup&gt;-1&lt;/sup&gt;</source>
        <translation>Die Luftwechselrate muss &gt;= 0 und &lt;= %1 h&lt;sup&gt;-1&lt;/sup&gt; sein</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <location filename="../../model/src/MV_Database.cpp" line="+386"/>
        <source>No Construction</source>
        <translation>Keine Konstruktion</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Window</source>
        <translation>Kein Fenster</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;select material&gt;</source>
        <translation>&lt;Material wählen&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Shading</source>
        <translation>Kein Sonnenschutz</translation>
    </message>
</context>
<context>
    <name>DescriptionEditDialog</name>
    <message>
        <location filename="../../app/src/DescriptionEditDialog.ui" line="+14"/>
        <location filename="../../app/src/DescriptionEditDialog.cpp" line="+32"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>EquipmentLoadModelInputWidget</name>
    <message>
        <location filename="../../app/src/EquipmentLoadModelInputWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Schedule for internal gains (equipment)</source>
        <translation>Zeitplan der inneren Wärmegewinne (Geräte)</translation>
    </message>
    <message>
        <location filename="../../app/src/EquipmentLoadModelInputWidget.cpp" line="+18"/>
        <source>Equipment load</source>
        <translation>Wärmeabgabe der Geräte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Equipment load must be a positive value W/m2 (power per floor area).</source>
        <translation>Die Wärmeabgabe der Geräte muss ein positiver Wert in W/m2 sein (Leistung je Grundfläche).</translation>
    </message>
</context>
<context>
    <name>FooterFrame</name>
    <message>
        <location filename="../../widgets/src/Pavix_FooterFrame.cpp" line="+51"/>
        <source>&lt;small&gt;Page %1 of %2&lt;/small&gt;</source>
        <translation>&lt;small&gt;Seite %1 von %2&lt;/small&gt;</translation>
    </message>
</context>
<context>
    <name>HeatingModelInputWidget</name>
    <message>
        <location filename="../../app/src/HeatingModelInputWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Maximum heating power [W]:</source>
        <translation>Maximale Heizleistung [W]:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Schedule for Heating Setpoints</source>
        <translation>Zeitplan der Heizsollwerte</translation>
    </message>
    <message>
        <location filename="../../app/src/HeatingModelInputWidget.cpp" line="+19"/>
        <source>Set point</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A temperature between 0 and 30 degree C.</source>
        <translation>Eine Temperatur zwischen 0 und 30 °C.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No heating</source>
        <translation>Keine Heizung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating with thermostat</source>
        <translation>Heizung mit Thermostat</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Maximum power of heating in [W], must be a value between 0 and 1000000 [kW].</source>
        <translation>Maximale Heizleistung in [W], muss ein Wert zwischen 0 und 1000000 [kW] sein.</translation>
    </message>
</context>
<context>
    <name>LMP::AbstractChartModel</name>
    <message>
        <location filename="../../charts/src/Lmp_AbstractChartModel.cpp" line="+58"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>LMP::Chart</name>
    <message>
        <location filename="../../charts/src/Lmp_Chart.cpp" line="+1430"/>
        <source>Image has been copied to the clipboard.</source>
        <translation>Das Bild wurde in die Zwischenablage kopiert.</translation>
    </message>
</context>
<context>
    <name>LMP::ColorEditWidget</name>
    <message>
        <location filename="../../charts/src/Lmp_ColorEditWidget.cpp" line="+63"/>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>LMP::ColorMapEditWidget</name>
    <message>
        <location filename="../../charts/src/Lmp_ColorMapEditWidget.ui" line="+10"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Value Range</source>
        <translation>Wertebereich</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calculate Global Min/Max</source>
        <translation>Globales Min/Max berechnen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Edit Color Map</source>
        <translation>Farbskala bearbeiten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intervals in color map:</source>
        <translation>Intervalle der Farbskala:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Generate color map</source>
        <translation>Farbskala erzeugen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The new color map will be generated using HSV between first and last color.</source>
        <translation>Die neue Farbskala wird im HSV-Farbraum zwischen der ersten und der letzten Farbe erzeugt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Invert colormap</source>
        <translation>Farbskala umkehren</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Presets</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Load Color Map...</source>
        <translation>Farbskala laden...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save Color Map...</source>
        <translation>Farbskala speichern...</translation>
    </message>
    <message>
        <location filename="../../charts/src/Lmp_ColorMapEditWidget.cpp" line="+332"/>
        <location line="+35"/>
        <source>Select Color Map File</source>
        <translation>Farbskalendatei wählen</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+35"/>
        <source>Color map files (*.grcolormap);;All files (*.*)</source>
        <translation>Farbskalendateien (*.grcolormap);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+34"/>
        <source>File error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Error reading color map from file. See logfile &apos;%1&apos; for details.</source>
        <translation>Fehler beim Lesen der Farbskala aus der Datei. Einzelheiten stehen in der Protokolldatei &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Cannot write color map file &apos;%1&apos;.</source>
        <translation>Die Farbskalendatei &apos;%1&apos; kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>This preset is currently unused. You may save a color map in directory %1 to fill this slot.</source>
        <translation>Diese Vorlage ist noch nicht belegt. Speichern Sie eine Farbskala im Verzeichnis %1, um diesen Platz zu belegen.</translation>
    </message>
</context>
<context>
    <name>Material</name>
    <message>
        <location filename="../../model/src/MV_Material.cpp" line="+281"/>
        <source>Invalid sorption isotherm data for material for material name &apos;%1&apos;.</source>
        <translation>Ungültige Daten der Sorptionsisotherme für das Material &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>MaterialCategory</name>
    <message>
        <location filename="../../widgets/src/Pavix_MaterialCategory.cpp" line="+10"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+27"/>
        <source>Coating</source>
        <translation>Beschichtungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Plaster and mortar</source>
        <translation>Putze und Mörtel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Building brick</source>
        <translation>Mauersteine</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Natural stones</source>
        <translation>Natursteine</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Concrete containing building materials</source>
        <translation>Betonhaltige Baustoffe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Insulation materials</source>
        <translation>Dämmstoffe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Building boards</source>
        <translation>Bauplatten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Timber</source>
        <translation>Holz</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Natural materials</source>
        <translation>Naturbaustoffe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Soil</source>
        <translation>Erdreich</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Cladding panels and ceramic tiles</source>
        <translation>Bekleidungsplatten und Fliesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Foils and waterproofing products</source>
        <translation>Folien und Abdichtungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../model/src/MV_MaterialCategory.cpp" line="+1"/>
        <source>Miscellaneous</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>MaterialDBWidget</name>
    <message>
        <location filename="../../app/src/MaterialDBWidget.cpp" line="+31"/>
        <source>Adds a new material.</source>
        <translation>Fügt ein neues Material hinzu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removes the currently selected material.</source>
        <translation>Entfernt das ausgewählte Material.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy the currently selected material.</source>
        <translation>Kopiert das ausgewählte Material.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
</context>
<context>
    <name>MaterialEditWidget</name>
    <message>
        <location filename="../../app/src/MaterialEditWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Material properties</source>
        <translation>Materialeigenschaften</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>en</source>
        <translation>en</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Density [kg/m3]:</source>
        <translation>Rohdichte [kg/m3]:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Heat capacity [J/kgK]:</source>
        <translation>Spezifische Wärmekapazität [J/kgK]:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Thermal Conductivity [W/mK]:</source>
        <translation>Wärmeleitfähigkeit [W/mK]:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>PCM Latent Heat [kJ/kg]:</source>
        <translation>PCM-Schmelzwärme [kJ/kg]:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>PCM Melting Point [C]:</source>
        <translation>PCM-Schmelzpunkt [C]:</translation>
    </message>
    <message>
        <location filename="../../app/src/MaterialEditWidget.cpp" line="+28"/>
        <source>Specific heat capacity must be a value between 1 and 10000 J/kgK.</source>
        <translation>Die spezifische Wärmekapazität muss ein Wert zwischen 1 und 10000 J/kgK sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mass density must be a value &gt; 1 and &lt; 100000 kg/m3.</source>
        <translation>Die Rohdichte muss ein Wert &gt; 1 und &lt; 100000 kg/m3 sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thermal conductivity must be a value &gt; 1e-6 and &lt; 1000 W/mK.</source>
        <translation>Die Wärmeleitfähigkeit muss ein Wert &gt; 1e-6 und &lt; 1000 W/mK sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Latent heat of PCM must be a value &gt;= 0 and &lt; 350 kJ/kg.</source>
        <translation>Die Schmelzwärme des PCM muss ein Wert &gt;= 0 und &lt; 350 kJ/kg sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Melting point of PCM must be a value &gt;= 0 and &lt; 100 degree C.</source>
        <translation>Der Schmelzpunkt des PCM muss ein Wert &gt;= 0 und &lt; 100 °C sein.</translation>
    </message>
</context>
<context>
    <name>MaterialSelectorDialog</name>
    <message>
        <location filename="../../app/src/MaterialSelectorDialog.ui" line="+14"/>
        <location filename="../../app/src/MaterialSelectorDialog.cpp" line="+74"/>
        <source>Select Material</source>
        <translation>Material auswählen</translation>
    </message>
</context>
<context>
    <name>MaterialTransfer</name>
    <message>
        <location filename="../../app/src/MaterialTransfer.cpp" line="+40"/>
        <source>Data source: %1
</source>
        <translation>Datenquelle: %1
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No moisture transport.</source>
        <translation>Kein Feuchtetransport.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Moisture transport.
</source>
        <translation>Feuchtetransport.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>µ= %1
</source>
        <translation>µ= %1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorption isotherm.
</source>
        <translation>Sorptionsisotherme.
</translation>
    </message>
</context>
<context>
    <name>MechanicalVentilationInputWidget</name>
    <message>
        <location filename="../../app/src/MechanicalVentilationInputWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Heat recovery efficiency [%]:</source>
        <translation>Wirkungsgrad der Wärmerückgewinnung [%]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Room temperature setpoint to disable heat recovery [C]:</source>
        <translation>Raumtemperatur zum Abschalten der Wärmerückgewinnung [C]:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>If room air temperature is above this setpoint temperature, the heat recovery is bypassed (needed for summer mechanical cooling case).</source>
        <translation>Liegt die Raumlufttemperatur über diesem Sollwert, wird die Wärmerückgewinnung umgangen (nötig für die mechanische Kühlung im Sommer).</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Supply temperature [C]:</source>
        <translation>Zulufttemperatur [C]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Max. supply flow rate [m3/h]:</source>
        <translation>Max. Zuluftvolumenstrom [m3/h]:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Schedules</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <location filename="../../app/src/MechanicalVentilationInputWidget.cpp" line="+25"/>
        <source>Set point</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A temperature between -80 and 100 degree C.</source>
        <translation>Eine Temperatur zwischen -80 und 100 °C.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Air flow rate</source>
        <translation>Luftvolumenstrom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The volumetric flow rate must be a postive value.</source>
        <translation>Der Volumenstrom muss ein positiver Wert sein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Supply temperature must be a temperature in the range of -80 to 100 degree C.</source>
        <translation>Die Zulufttemperatur muss im Bereich von -80 bis 100 °C liegen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Supply flow rate must be a positive value.</source>
        <translation>Der Zuluftvolumenstrom muss ein positiver Wert sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Efficiency of heat recovery system must be a percentage (0 to 100 %).</source>
        <translation>Der Wirkungsgrad der Wärmerückgewinnung muss ein Prozentwert sein (0 bis 100 %).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setpoint for heat recovery system, if room temperature is above this setpoint, heat recovery is disabled (-80 to 100 degree C).</source>
        <translation>Sollwert der Wärmerückgewinnung: liegt die Raumtemperatur über diesem Sollwert, wird die Wärmerückgewinnung abgeschaltet (-80 bis 100 °C).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No mechanical ventilation</source>
        <translation>Keine mechanische Lüftung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mechanical ventilation (heat recovery possible)</source>
        <translation>Mechanische Lüftung (Wärmerückgewinnung möglich)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flow rate controlled ventilation (no moisture)</source>
        <translation>Volumenstromgeregelte Lüftung (ohne Feuchte)</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Schedule for air flow rates</source>
        <translation>Zeitplan der Luftvolumenströme</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Schedule for set points</source>
        <translation>Zeitplan der Sollwerte</translation>
    </message>
</context>
<context>
    <name>MoistureLoadInputWidget</name>
    <message>
        <location filename="../../app/src/MoistureLoadInputWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Schedule for moisture load</source>
        <translation>Zeitplan der Feuchtelast</translation>
    </message>
    <message>
        <location filename="../../app/src/MoistureLoadInputWidget.cpp" line="+18"/>
        <source>Moisture load</source>
        <translation>Feuchtelast</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Moisture load must be a positive value.</source>
        <translation>Die Feuchtelast muss ein positiver Wert sein.</translation>
    </message>
</context>
<context>
    <name>MoistureLoads</name>
    <message>
        <location filename="../../model/src/MV_MoistureLoads.cpp" line="+10"/>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
</context>
<context>
    <name>NaturalVentilationModelInputWidget</name>
    <message>
        <location filename="../../app/src/NaturalVentilationModelInputWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+62"/>
        <source>Base ventilation rate [1/h]:</source>
        <translation>Grundluftwechsel [1/h]:</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Min. room temperature [°C]: </source>
        <translation>Min. Raumtemperatur [°C]: </translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Defaults:</source>
        <translation>Vorgaben:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Residential</source>
        <translation>Wohngebäude</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Commercial</source>
        <translation>Nichtwohngebäude</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Base ventilation rate (nighttime) [1/h]:</source>
        <translation>Grundluftwechsel (nachts) [1/h]:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Occupancy time:</source>
        <translation>Nutzungszeit:</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+7"/>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Increased daytime ventilation</source>
        <translation>Erhöhte Taglüftung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Min. room temperature [°C]:</source>
        <translation>Min. Raumtemperatur [°C]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+40"/>
        <source>Temperature difference [K]:</source>
        <translation>Temperaturdifferenz [K]:</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Increased nighttime ventilation</source>
        <translation>Erhöhte Nachtlüftung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Temperature set point [°C]:</source>
        <translation>Temperatursollwert [°C]:</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Schedule for air change rates</source>
        <translation>Zeitplan der Luftwechselraten</translation>
    </message>
    <message>
        <location filename="../../app/src/NaturalVentilationModelInputWidget.cpp" line="+43"/>
        <source>Air change rate</source>
        <translation>Luftwechselrate</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>An air change rate (air changes per hour) must be a positive value.</source>
        <translation>Eine Luftwechselrate (Luftwechsel je Stunde) muss ein positiver Wert sein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No natural ventilation</source>
        <translation>Keine natürliche Lüftung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Predefined</source>
        <translation>Vorgegeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User-controlled</source>
        <translation>Nutzergesteuert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usage time depending</source>
        <translation>Abhängig von der Nutzungszeit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ventilation rate (air changes per hour) must be a positive value.</source>
        <translation>Die Lüftungsrate (Luftwechsel je Stunde) muss ein positiver Wert sein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Temperature must be in range -20 and 80 degree C.</source>
        <translation>Die Temperatur muss zwischen -20 und 80 °C liegen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temperature difference must be in range 0 and 40 degree K.</source>
        <translation>Die Temperaturdifferenz muss zwischen 0 und 40 K liegen.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Start time must not be later than end time.</source>
        <translation>Die Anfangszeit darf nicht nach der Endzeit liegen.</translation>
    </message>
</context>
<context>
    <name>OccupancyLoadModelInputWidget</name>
    <message>
        <location filename="../../app/src/OccupancyLoadModelInputWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Thermal load per person [W/Person]:</source>
        <translation>Wärmeabgabe je Person [W/Person]:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Schedule for Occupancy </source>
        <translation>Zeitplan der Belegung </translation>
    </message>
    <message>
        <location filename="../../app/src/OccupancyLoadModelInputWidget.cpp" line="+22"/>
        <source>Occupancy</source>
        <translation>Belegung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number of occupants</source>
        <translation>Anzahl der Personen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number of persons in room must be &gt;= 0.</source>
        <translation>Die Anzahl der Personen im Raum muss &gt;= 0 sein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rate of heat emission per person in [W/Person], must be a value between 0 and 3500 [W/Person].</source>
        <translation>Wärmeabgabe je Person in [W/Person], muss ein Wert zwischen 0 und 3500 [W/Person] sein.</translation>
    </message>
</context>
<context>
    <name>PanelButton</name>
    <message>
        <location filename="../../widgets/src/Pavix_PanelButton.cpp" line="+45"/>
        <source>Alt+1</source>
        <translation>Alt+1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alt+2</source>
        <translation>Alt+2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alt+3</source>
        <translation>Alt+3</translation>
    </message>
</context>
<context>
    <name>Pavix::AutoUpdateDialog</name>
    <message>
        <location filename="../../widgets/src/Pavix_AutoUpdateDialog.ui" line="+14"/>
        <source>Software update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A new software version is available</source>
        <translation>Eine neue Softwareversion ist verfügbar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Current version:</source>
        <translation>Aktuelle Version:</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+26"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Download update</source>
        <translation>Aktualisierung herunterladen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>New version:</source>
        <translation>Neue Version:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Skip update...</source>
        <translation>Aktualisierung überspringen...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Changes:</source>
        <translation>Änderungen:</translation>
    </message>
    <message>
        <location filename="../../widgets/src/Pavix_AutoUpdateDialog.cpp" line="+80"/>
        <source>Select folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+30"/>
        <source>Download error</source>
        <translation>Fehler beim Herunterladen</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+30"/>
        <source>Couldn&apos;t download the update.</source>
        <translation>Die Aktualisierung konnte nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+33"/>
        <location line="+4"/>
        <source>Download complete</source>
        <translation>Herunterladen abgeschlossen</translation>
    </message>
    <message>
        <location line="-36"/>
        <location line="+37"/>
        <source>The update installer could not be stored on the machine, possibly through access restrictions. Please download and install the update manually.</source>
        <translation>Das Installationsprogramm der Aktualisierung konnte nicht auf dem Rechner gespeichert werden, möglicherweise wegen fehlender Zugriffsrechte. Bitte laden Sie die Aktualisierung selbst herunter und installieren Sie sie.</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Replace file</source>
        <translation>Datei ersetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 exists already. Would you like to replace it?</source>
        <translation>Die Datei %1 existiert bereits. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The software updater has downloaded the new software package in %1.</source>
        <translation>Das neue Softwarepaket wurde nach %1 heruntergeladen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Skip update</source>
        <translation>Aktualisierung überspringen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Would you like to skip this update and and not be reminded again for this version?</source>
        <translation>Möchten Sie diese Aktualisierung überspringen und für diese Version nicht mehr daran erinnert werden?</translation>
    </message>
</context>
<context>
    <name>Pavix::AutoUpdater</name>
    <message>
        <location filename="../../widgets/src/Pavix_AutoUpdater.cpp" line="+132"/>
        <location line="+83"/>
        <source>Connection error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <location line="-83"/>
        <location line="+83"/>
        <source>Could not retrieve update information.</source>
        <translation>Die Informationen zur Aktualisierung konnten nicht abgerufen werden.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>No update available</source>
        <translation>Keine Aktualisierung verfügbar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is currently no update available for this software and platform/OS.</source>
        <translation>Für diese Software und diese Plattform bzw. dieses Betriebssystem ist derzeit keine Aktualisierung verfügbar.</translation>
    </message>
</context>
<context>
    <name>Pavix::BrowseFilenameWidget</name>
    <message>
        <location filename="../../widgets/src/Pavix_BrowseFilenameWidget.cpp" line="+74"/>
        <location line="+2"/>
        <location line="+4"/>
        <source>Select filename</source>
        <translation>Dateinamen wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select directory</source>
        <translation>Verzeichnis wählen</translation>
    </message>
</context>
<context>
    <name>Pavix::ColorEditWidget</name>
    <message>
        <location filename="../../widgets/src/Pavix_ColorEditWidget.cpp" line="+34"/>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>Pavix::ComboBoxCountries</name>
    <message>
        <location filename="../../widgets/src/Pavix_ComboBoxCountries.cpp" line="+25"/>
        <source>None</source>
        <translation>Keines</translation>
    </message>
</context>
<context>
    <name>Pavix::ConstructionGraphicsSceneBase</name>
    <message>
        <location filename="../../widgets/src/Pavix_ConstructionGraphicsSceneBase.cpp" line="+72"/>
        <source>Layer widths in [%1]</source>
        <translation>Schichtdicken in [%1]</translation>
    </message>
</context>
<context>
    <name>Pavix::ConstructionView</name>
    <message>
        <location filename="../../widgets/src/Pavix_ConstructionView.cpp" line="+324"/>
        <source>Construction Sketch</source>
        <translation>Konstruktionsskizze</translation>
    </message>
</context>
<context>
    <name>Pavix::ConstructionViewWidget</name>
    <message>
        <location filename="../../widgets/src/Pavix_ConstructionViewWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Assign material</source>
        <translation>Material zuweisen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Assign material to the selected layer</source>
        <translation>Der ausgewählten Schicht ein Material zuweisen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Insert layer left</source>
        <translation>Schicht links einfügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Insert a new layer left from selected one</source>
        <translation>Eine neue Schicht links der ausgewählten einfügen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Insert layer right</source>
        <translation>Schicht rechts einfügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Insert a new layer right from selected one</source>
        <translation>Eine neue Schicht rechts der ausgewählten einfügen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remove layer</source>
        <translation>Schicht entfernen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove selected layer</source>
        <translation>Die ausgewählte Schicht entfernen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move layer left</source>
        <translation>Schicht nach links verschieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move selected layer to left</source>
        <translation>Die ausgewählte Schicht nach links verschieben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Move layer right</source>
        <translation>Schicht nach rechts verschieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Move selected layer to right</source>
        <translation>Die ausgewählte Schicht nach rechts verschieben</translation>
    </message>
    <message>
        <location filename="../../app/src/ConstructionEditWidget.cpp" line="-222"/>
        <location filename="../../app/src/ConstructionViewDialog.cpp" line="-32"/>
        <source>Outside</source>
        <translation>Außen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../../app/src/ConstructionViewDialog.cpp" line="+1"/>
        <source>Inside</source>
        <translation>Innen</translation>
    </message>
</context>
<context>
    <name>Pavix::CoordinateIndexEdit</name>
    <message>
        <location filename="../../widgets/src/Pavix_CoordinateIndexEdit.ui" line="+20"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>Pavix::DateTimeInputDialog</name>
    <message>
        <location filename="../../widgets/src/Pavix_DateTimeInputDialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>dd.MM.</source>
        <translation>dd.MM.</translation>
    </message>
</context>
<context>
    <name>Pavix::FileSelectionWidget</name>
    <message>
        <location filename="../../widgets/src/Pavix_FileSelectionWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>Pavix::LanguageStringEditWidget1</name>
    <message>
        <location filename="../../widgets/src/Pavix_LanguageStringEditWidget1.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>Pavix::LanguageStringEditWidget3</name>
    <message>
        <location filename="../../widgets/src/Pavix_LanguageStringEditWidget3.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Third language:</source>
        <translation>Dritte Sprache:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>en</source>
        <translation>en</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>uu</source>
        <translation>uu</translation>
    </message>
</context>
<context>
    <name>Pavix::MaterialDatabaseSelectionWidget</name>
    <message>
        <location filename="../../widgets/src/Pavix_MaterialDatabaseSelectionWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Category Filter</source>
        <translation>Kategoriefilter</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Material Name Filter</source>
        <translation>Materialnamenfilter</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Producer Filter</source>
        <translation>Herstellerfilter</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Data source filter</source>
        <translation>Datenquellenfilter</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Comment filter</source>
        <translation>Kommentarfilter</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Selected Material:</source>
        <translation>Ausgewähltes Material:</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../widgets/src/Pavix_MaterialDatabaseSelectionWidget.cpp" line="+295"/>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Remarks</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <location filename="../../widgets/src/Pavix_MaterialDatabaseSelectionWidget.cpp" line="-178"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>Pavix::MaterialTableModel</name>
    <message>
        <location filename="../../widgets/src/Pavix_MaterialTableModel.cpp" line="+157"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ProductName</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DataSource</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 [kg/m%2]</source>
        <translation>%1 [kg/m%2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cp [J/kgK]</source>
        <translation>cp [J/kgK]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 [W/mK]</source>
        <translation>%1 [W/mK]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 [-]</source>
        <translation>%1 [-]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W80 [kg/m%1]</source>
        <translation>W80 [kg/m%1]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WSat [kg/m%1]</source>
        <translation>WSat [kg/m%1]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aw
[kg/m%1s%2]</source>
        <translation>Aw
[kg/m%1s%2]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sd [m]</source>
        <translation>sd [m]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kair [s/m]</source>
        <translation>Kair [s/m]</translation>
    </message>
</context>
<context>
    <name>Pavix::MsgBox</name>
    <message>
        <location filename="../../widgets/src/Pavix_MsgBox.ui" line="+74"/>
        <source>Message text</source>
        <translation>Meldungstext</translation>
    </message>
    <message>
        <location filename="../../widgets/src/Pavix_MsgBox.cpp" line="+57"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>Pavix::Report</name>
    <message>
        <location filename="../../widgets/src/Pavix_Report.cpp" line="+353"/>
        <source>Cannot print report.</source>
        <translation>Der Bericht kann nicht gedruckt werden.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Creating paint device failed.</source>
        <translation>Das Ausgabegerät konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>Pavix::ReportPreview</name>
    <message>
        <location filename="../../widgets/src/Pavix_ReportPreview.ui" line="+14"/>
        <source>Input Report 1D</source>
        <translation>Eingabebericht 1D</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>General Appearance</source>
        <translation>Allgemeines Erscheinungsbild</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Page numbers in footer</source>
        <translation>Seitenzahlen in der Fußzeile</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Print ...</source>
        <translation>Drucken ...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Write pdf ...</source>
        <translation>PDF schreiben ...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Page Setup ...</source>
        <translation>Seite einrichten ...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zoom in in prieview</source>
        <translation>Vorschau vergrößern</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Zoom out in preview</source>
        <translation>Vorschau verkleinern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export current page to pdf file</source>
        <translation>Aktuelle Seite als PDF-Datei exportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export page ...</source>
        <translation>Seite exportieren ...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../../widgets/src/Pavix_ReportPreview.cpp" line="+114"/>
        <source>Fit Page in View</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fit to Page Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Zoom</source>
        <translation>Benutzerdefinierter Zoom</translation>
    </message>
    <message>
        <location line="+217"/>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>%1 export</source>
        <translation>%1-Export</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export to file &apos;%1&apos; successful.</source>
        <translation>Der Export in die Datei &apos;%1&apos; war erfolgreich.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 export failed</source>
        <translation>%1-Export fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>Pavix::ReportPreviewPageWidget</name>
    <message>
        <location filename="../../widgets/src/Pavix_ReportPreviewPageWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>Pavix::RichTextEditWidget</name>
    <message>
        <location filename="../../widgets/src/Pavix_RichTextEditWidget.cpp" line="+101"/>
        <source>Edit Actions</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+59"/>
        <source>Format Actions</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Italic</source>
        <translation>Kursi&amp;v</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;enter</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Right</source>
        <translation>Rec&amp;hts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Justify</source>
        <translation>&amp;Blocksatz</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Color...</source>
        <translation>&amp;Textfarbe...</translation>
    </message>
</context>
<context>
    <name>Pavix::ThumbnailHoverToSelect</name>
    <message>
        <location filename="../../widgets/src/Pavix_ThumbnailHoverToSelect.cpp" line="+18"/>
        <source>No preview available.</source>
        <translation>Keine Vorschau verfügbar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to edit!</source>
        <translation>Zum Bearbeiten klicken!</translation>
    </message>
</context>
<context>
    <name>Pavix::ValidatingLineEditUnit</name>
    <message>
        <location filename="../../widgets/src/Pavix_ValidatingLineEditUnit.ui" line="+20"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location filename="../../widgets/src/Pavix_ValidatingLineEditUnit.cpp" line="+31"/>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>Pavix::ValueInputComboBox</name>
    <message>
        <location filename="../../widgets/src/Pavix_ValueInputComboBox.cpp" line="+128"/>
        <location line="+7"/>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>A valid numeric number is needed.</source>
        <translation>Es wird eine gültige Zahl benötigt.</translation>
    </message>
</context>
<context>
    <name>Pavix::WorkerThreadProgressDialog</name>
    <message>
        <location filename="../../widgets/src/Pavix_WorkerThreadProgressDialog.cpp" line="+86"/>
        <source>Abort process?</source>
        <translation>Vorgang abbrechen?</translation>
    </message>
</context>
<context>
    <name>PlotZoomer</name>
    <message>
        <location filename="../../app/src/PlotZoomer.cpp" line="+29"/>
        <source>ddd, dd. MMM hh:mm:ss</source>
        <comment>Date/time format.</comment>
        <translation>ddd, dd. MMM hh:mm:ss</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../widgets/src/Pavix_AsciiDocReportWriter.cpp" line="+219"/>
        <location filename="../../widgets/src/Pavix_HtmlReportWriter.cpp" line="+113"/>
        <source>Figure</source>
        <translation>Abbildung</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>AsciiDoc</source>
        <translation>AsciiDoc</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>AsciiDoc file (*.adoc)</source>
        <translation>AsciiDoc-Datei (*.adoc)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../../widgets/src/Pavix_HtmlReportWriter.cpp" line="-84"/>
        <location filename="../../widgets/src/Pavix_OdtReportWriter.cpp" line="+508"/>
        <source>Cannot create directory &apos;%1&apos;.</source>
        <translation>Das Verzeichnis &apos;%1&apos; kann nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot create image directory &apos;%1&apos;.</source>
        <translation>Das Bildverzeichnis &apos;%1&apos; kann nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../widgets/src/Pavix_HtmlReportWriter.cpp" line="+70"/>
        <location line="+55"/>
        <source>Cannot open file &apos;%1&apos; for writing.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../../widgets/src/Pavix_HtmlReportWriter.cpp" line="+21"/>
        <source>Exported: %1</source>
        <translation>Exportiert: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+5"/>
        <location filename="../../widgets/src/Pavix_HtmlReportWriter.cpp" line="-72"/>
        <location line="+122"/>
        <location filename="../../widgets/src/Pavix_OdtReportWriter.cpp" line="+97"/>
        <source>Cannot write file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../widgets/src/Pavix_HtmlReportWriter.cpp" line="-95"/>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HTML file (*.html *.htm)</source>
        <translation>HTML-Datei (*.html *.htm)</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+5"/>
        <source>Report Export</source>
        <translation>Berichtsexport</translation>
    </message>
    <message>
        <location filename="../../widgets/src/Pavix_OdtReportWriter.cpp" line="-368"/>
        <source>Cannot decode embedded PNG image.</source>
        <translation>Das eingebettete PNG-Bild kann nicht dekodiert werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot load image &apos;%1&apos;.</source>
        <translation>Das Bild &apos;%1&apos; kann nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+242"/>
        <source>OpenDocument Text</source>
        <translation>OpenDocument-Text</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OpenDocument Text file (*.odt)</source>
        <translation>OpenDocument-Textdatei (*.odt)</translation>
    </message>
    <message>
        <location filename="../../widgets/src/Pavix_ReportWriterUtils.cpp" line="+45"/>
        <source>Frame %1</source>
        <translation>Abschnitt %1</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <location filename="../../app/src/ConstructionEditWidget.cpp" line="-75"/>
        <source>Outside</source>
        <translation>Außen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Opposite side</source>
        <translation>Gegenseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Room side</source>
        <translation>Raumseite</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&lt;select material&gt;</source>
        <translation>&lt;Material wählen&gt;</translation>
    </message>
</context>
<context>
    <name>QwtDateTimeScaleDraw</name>
    <message>
        <location filename="../../app/src/QwtDateTimeScaleDraw.cpp" line="+31"/>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Week %1</source>
        <translation>Woche %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ddd MMM/dd</source>
        <translation>ddd dd.MM.</translation>
    </message>
</context>
<context>
    <name>RoomConstruction</name>
    <message>
        <location filename="../../model/src/MV_RoomConstruction.cpp" line="+57"/>
        <source>Missing or invalid construction type Id. Please select a valid construction type!</source>
        <translation>Fehlende oder ungültige Id des Konstruktionstyps. Bitte wählen Sie einen gültigen Konstruktionstyp!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error in construction type definition. Open the database and check the construction input data!</source>
        <translation>Fehler in der Definition des Konstruktionstyps. Öffnen Sie die Datenbank und prüfen Sie die Eingabedaten der Konstruktion!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unknown or undefined window type. Please select a different window for this construction!</source>
        <translation>Unbekannter oder nicht definierter Fenstertyp. Bitte wählen Sie für diese Konstruktion ein anderes Fenster!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error in definition of the window used in this construction. Open the database and check the input data for this window type!</source>
        <translation>Fehler in der Definition des Fensters dieser Konstruktion. Öffnen Sie die Datenbank und prüfen Sie die Eingabedaten dieses Fenstertyps!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Unknown or undefined shading type. Please select a different shading type for this construction!</source>
        <translation>Unbekannter oder nicht definierter Sonnenschutz. Bitte wählen Sie für diese Konstruktion einen anderen Sonnenschutz!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error in definition of the shading type used in this construction. Open the database and check the input data for this shading type!</source>
        <translation>Fehler in der Definition des Sonnenschutzes dieser Konstruktion. Öffnen Sie die Datenbank und prüfen Sie die Eingabedaten dieses Sonnenschutzes!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The total wall area cannot be negative.</source>
        <translation>Die gesamte Wandfläche darf nicht negativ sein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The window area cannot be negative.</source>
        <translation>Die Fensterfläche darf nicht negativ sein.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Outside wall/roof</source>
        <translation>Außenwand/Dach</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inside wall/construction</source>
        <translation>Innenwand/-bauteil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Construction to other thermal zone</source>
        <translation>Bauteil zu einer anderen thermischen Zone</translation>
    </message>
</context>
<context>
    <name>RunDialog</name>
    <message>
        <location filename="../../app/src/RunDialog.ui" line="+14"/>
        <source>Start Simulation</source>
        <translation>Simulation starten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1-Year simulation (for thermal comfort in summer)</source>
        <translation>1-Jahres-Simulation (für die thermische Behaglichkeit im Sommer)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>2-Year simulation (energy consumption)</source>
        <translation>2-Jahres-Simulation (Energieverbrauch)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Automatically write results to file after simulation</source>
        <translation>Ergebnisse nach der Simulation automatisch in eine Datei schreiben</translation>
    </message>
    <message>
        <location filename="../../app/src/RunDialog.cpp" line="+23"/>
        <source>Run simulation</source>
        <translation>Simulation ausführen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Simulation results need to be updated before generating report (you may skip the simulation, if input data has not been modified)</source>
        <translation>Vor dem Erstellen des Berichts müssen die Simulationsergebnisse aktualisiert werden (die Simulation kann übersprungen werden, wenn die Eingabedaten nicht geändert wurden)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Skip simulation</source>
        <translation>Simulation überspringen</translation>
    </message>
</context>
<context>
    <name>ScheduleInputWidget</name>
    <message>
        <location filename="../../app/src/ScheduleInputWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Constant value:</source>
        <translation>Konstanter Wert:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Winter schedule</source>
        <translation>Winterzeitplan</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+54"/>
        <source>Begins at day:</source>
        <translation>Beginnt am Tag:</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Summer schedule</source>
        <translation>Sommerzeitplan</translation>
    </message>
    <message>
        <location line="+52"/>
        <location line="+139"/>
        <source>Maximum value</source>
        <translation>Höchstwert</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Weekday schedule</source>
        <translation>Werktagszeitplan</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+59"/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+59"/>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+59"/>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+59"/>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+59"/>
        <source>Fridays</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+59"/>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+59"/>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Weekend schedule</source>
        <translation>Wochenendzeitplan</translation>
    </message>
    <message>
        <location filename="../../app/src/ScheduleInputWidget.cpp" line="+74"/>
        <source>Constant</source>
        <translation>Konstant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daily cycle (Winter/Summer)</source>
        <translation>Tagesgang (Winter/Sommer)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daily cycle (Weekday/Weekend)</source>
        <translation>Tagesgang (Werktag/Wochenende)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Annual hourly schedule</source>
        <translation>Stündlicher Jahreszeitplan</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Copy the schedule into the clipboard, then press the matching import button!</source>
        <translation>Kopieren Sie den Zeitplan in die Zwischenablage und drücken Sie dann die passende Einfügen-Schaltfläche!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Paste (day,value)</source>
        <translation>Einfügen (Tag,Wert)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expects a table with two columns, where columns are separated by whitespace characters. First column holds time points in days since midnight January 1st, second column holds corresponding values. Time points must be strictly monotonic increasing and should only reference each hour once.</source>
        <translation>Erwartet eine Tabelle mit zwei durch Leerraum getrennten Spalten. Die erste Spalte enthält Zeitpunkte in Tagen seit dem 1. Januar, 0 Uhr, die zweite die zugehörigen Werte. Die Zeitpunkte müssen streng monoton steigen und sollten jede Stunde nur einmal nennen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste (hour,value)</source>
        <translation>Einfügen (Stunde,Wert)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expects a table with two columns, where columns are separated by whitespace characters. First column holds time points in hours since midnight January 1st, second column holds corresponding values. Time points must be strictly monotonic increasing and should only reference each hour once.</source>
        <translation>Erwartet eine Tabelle mit zwei durch Leerraum getrennten Spalten. Die erste Spalte enthält Zeitpunkte in Stunden seit dem 1. Januar, 0 Uhr, die zweite die zugehörigen Werte. Die Zeitpunkte müssen streng monoton steigen und sollten jede Stunde nur einmal nennen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste (hourly values)</source>
        <translation>Einfügen (Stundenwerte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expects 8760 hourly values, separated by whitespace/endline characters.</source>
        <translation>Erwartet 8760 Stundenwerte, getrennt durch Leerzeichen oder Zeilenumbrüche.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Schedule Plot</source>
        <translation>Diagramm des Zeitplans</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tabulated Values</source>
        <translation>Tabellenwerte</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>MMM dd</source>
        <translation>dd. MMM</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Maximum value in %1</source>
        <translation>Höchstwert in %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Maximum value allowed for input.</source>
        <translation>Höchster zulässiger Eingabewert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 [%2]:</source>
        <translation>%1 [%2]:</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>MMMM dd</source>
        <translation>dd. MMMM</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Invalid format, expected 8760 hourly values.</source>
        <translation>Ungültiges Format, erwartet werden 8760 Stundenwerte.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Invalid format, expected table with two columns of numbers, separated by white-space character(s).</source>
        <translation>Ungültiges Format, erwartet wird eine Tabelle mit zwei Zahlenspalten, getrennt durch Leerraum.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>No data on clipboard</source>
        <translation>Keine Daten in der Zwischenablage</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot paste schedule data</source>
        <translation>Die Zeitplandaten können nicht eingefügt werden</translation>
    </message>
</context>
<context>
    <name>SchedulePlot</name>
    <message>
        <location filename="../../app/src/SchedulePlot.cpp" line="+35"/>
        <source>Time [d]</source>
        <translation>Zeit [d]</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../../widgets/src/Pavix_Settings.cpp" line="+152"/>
        <source>Missing user preferences</source>
        <translation>Fehlende Benutzereinstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please open the preferences dialog and specify a text editor first!</source>
        <translation>Bitte öffnen Sie zuerst die Einstellungen und geben Sie einen Texteditor an!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Error starting external application</source>
        <translation>Fehler beim Starten eines externen Programms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Text editor &apos;%1&apos; could not be started.</source>
        <translation>Der Texteditor &apos;%1&apos; konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+15"/>
        <source>Do not show this dialog again.</source>
        <translation>Diesen Dialog nicht mehr anzeigen.</translation>
    </message>
</context>
<context>
    <name>ShadingControlModelInputWidget</name>
    <message>
        <location filename="../../app/src/ShadingControlModelInputWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Model Parameter</source>
        <translation>Modellparameter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Maximum radiation intensity. Above this limit, shading is fully closed.</source>
        <translation>Maximale Strahlungsintensität. Oberhalb dieser Grenze ist der Sonnenschutz ganz geschlossen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Horizontal [W/m2]:</source>
        <translation>Horizontal [W/m2]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>North [W/m2]:</source>
        <translation>Nord [W/m2]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>East [W/m2]:</source>
        <translation>Ost [W/m2]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>South [W/m2]:</source>
        <translation>Süd [W/m2]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>West [W/m2]:</source>
        <translation>West [W/m2]:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <location filename="../../app/src/ShadingControlModelInputWidget.cpp" line="+19"/>
        <source>Shading Control</source>
        <translation>Sonnenschutzsteuerung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A shading percentage, off = 0, on = 1.</source>
        <translation>Ein Verschattungsanteil, aus = 0, an = 1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Constant</source>
        <translation>Konstant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scheduled</source>
        <translation>Nach Zeitplan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intensity-Controlled</source>
        <translation>Strahlungsgesteuert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum radiation intensity on horizontal surface should be a value between 0..10000 [W/m2].</source>
        <translation>Die maximale Strahlungsintensität auf horizontalen Flächen sollte ein Wert zwischen 0..10000 [W/m2] sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Surfaces with inclination angle &lt; 45 degree are considered as horizontal surfaces.</source>
        <translation>Flächen mit einem Neigungswinkel &lt; 45 Grad gelten als horizontale Flächen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum radiation intensity on west surface should be a value between 0..10000 [W/m2].</source>
        <translation>Die maximale Strahlungsintensität auf Westflächen sollte ein Wert zwischen 0..10000 [W/m2] sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum radiation intensity on south surface should be a value between 0..10000 [W/m2].</source>
        <translation>Die maximale Strahlungsintensität auf Südflächen sollte ein Wert zwischen 0..10000 [W/m2] sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum radiation intensity on north surface should be a value between 0..10000 [W/m2].</source>
        <translation>Die maximale Strahlungsintensität auf Nordflächen sollte ein Wert zwischen 0..10000 [W/m2] sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Maximum radiation intensity on east surface should be a value between 0..10000 [W/m2].</source>
        <translation>Die maximale Strahlungsintensität auf Ostflächen sollte ein Wert zwischen 0..10000 [W/m2] sein.</translation>
    </message>
</context>
<context>
    <name>ShadingDBModel</name>
    <message>
        <location filename="../../app/src/ShadingDBModel.cpp" line="+57"/>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shading factor [-]</source>
        <translation>Abminderungsfaktor [-]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Percentage of solar radiation that still passes through the window (0-fully shaded, ..., 1-no shading).</source>
        <translation>Anteil der Sonnenstrahlung, der noch durch das Fenster gelangt (0 - vollständig verschattet, ..., 1 - keine Verschattung).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>en:&lt;new shading type&gt;</source>
        <translation>en:&lt;new shading type&gt;|de:&lt;neuer Sonnenschutz&gt;</translation>
    </message>
</context>
<context>
    <name>ShadingDBWidget</name>
    <message>
        <location filename="../../app/src/ShadingDBWidget.cpp" line="+19"/>
        <source>Adds a new shading type.</source>
        <translation>Fügt einen neuen Sonnenschutz hinzu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removes the currently selected shading type.</source>
        <translation>Entfernt den ausgewählten Sonnenschutz.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Shading Types</source>
        <translation>Sonnenschutzarten</translation>
    </message>
</context>
<context>
    <name>ShadingEditWidget</name>
    <message>
        <location filename="../../app/src/ShadingEditWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Shading Type</source>
        <translation>Sonnenschutz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>en</source>
        <translation>en</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Shading factor [0..1; 0 - fully shaded, 1 - no shading]:</source>
        <translation>Abminderungsfaktor [0..1; 0 - vollständig verschattet, 1 - keine Verschattung]:</translation>
    </message>
    <message>
        <location filename="../../app/src/ShadingEditWidget.cpp" line="+21"/>
        <source>Shading factor must be a percentage, a value between 0 and 1.</source>
        <translation>Der Abminderungsfaktor muss ein Anteilswert zwischen 0 und 1 sein.</translation>
    </message>
</context>
<context>
    <name>StructuralShadingInputDialog</name>
    <message>
        <location filename="../../app/src/StructuralShadingInputDialog.ui" line="+14"/>
        <source>Structural shading</source>
        <translation>Bauliche Verschattung</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>background-color: rgb(128, 189, 206);</source>
        <translation>background-color: rgb(128, 189, 206);</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Height h&lt;sub&gt;win&lt;/sub&gt; [m]</source>
        <translation>Höhe h&lt;sub&gt;win&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Width b&lt;sub&gt;win&lt;/sub&gt; [m]</source>
        <translation>Breite b&lt;sub&gt;win&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Area [m2]</source>
        <translation>Fläche [m2]</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Overhang</source>
        <translation>Überstand</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>background-color: rgb(237, 191, 176);</source>
        <translation>background-color: rgb(237, 191, 176);</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Width w&lt;sub&gt;over&lt;/sub&gt; [m]</source>
        <translation>Tiefe w&lt;sub&gt;over&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Length l&lt;sub&gt;over&lt;/sub&gt; [m]</source>
        <translation>Länge l&lt;sub&gt;over&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Distance d&lt;sub&gt;over&lt;/sub&gt; [m]</source>
        <translation>Abstand d&lt;sub&gt;over&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Offset o&lt;sub&gt;over&lt;/sub&gt; [m]</source>
        <translation>Versatz o&lt;sub&gt;over&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Sidefin A</source>
        <translation>Seitenblende A</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>background-color: rgb(169, 182, 160);</source>
        <translation>background-color: rgb(169, 182, 160);</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Width w&lt;sub&gt;FinA&lt;/sub&gt; [m]</source>
        <translation>Tiefe w&lt;sub&gt;FinA&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Height h&lt;sub&gt;FinA&lt;/sub&gt; [m]</source>
        <translation>Höhe h&lt;sub&gt;FinA&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Distance d&lt;sub&gt;FinA&lt;/sub&gt; [m]</source>
        <translation>Abstand d&lt;sub&gt;FinA&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Offset o&lt;sub&gt;FinA&lt;/sub&gt; [m]</source>
        <translation>Versatz o&lt;sub&gt;FinA&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Sidefine B</source>
        <translation>Seitenblende B</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>background-color: rgb(227, 171, 106);</source>
        <translation>background-color: rgb(227, 171, 106);</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Width w&lt;sub&gt;FinB&lt;/sub&gt; [m]</source>
        <translation>Tiefe w&lt;sub&gt;FinB&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Height h&lt;sub&gt;FinB&lt;/sub&gt; [m]</source>
        <translation>Höhe h&lt;sub&gt;FinB&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Distance d&lt;sub&gt;FinB&lt;/sub&gt; [m]</source>
        <translation>Abstand d&lt;sub&gt;FinB&lt;/sub&gt; [m]</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Offset o&lt;sub&gt;FinB&lt;/sub&gt; [m]</source>
        <translation>Versatz o&lt;sub&gt;FinB&lt;/sub&gt; [m]</translation>
    </message>
</context>
<context>
    <name>TimePlotPicker</name>
    <message>
        <location filename="../../app/src/TimePlotPicker.cpp" line="+24"/>
        <source>ddd, dd. MMM hh:mm:ss</source>
        <comment>Date/time format.</comment>
        <translation>ddd, dd. MMM hh:mm:ss</translation>
    </message>
</context>
<context>
    <name>UserLoads</name>
    <message>
        <location filename="../../model/src/MV_UserLoads.cpp" line="+10"/>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
</context>
<context>
    <name>WindowDBModel</name>
    <message>
        <location filename="../../app/src/WindowDBModel.cpp" line="+61"/>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uw [W/m²K]</source>
        <translation>Uw [W/m²K]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>g [-]</source>
        <translation>g [-]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>f [-]</source>
        <translation>f [-]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data source</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
</context>
<context>
    <name>WindowDBWidget</name>
    <message>
        <location filename="../../app/src/WindowDBWidget.cpp" line="+20"/>
        <source>Adds a new window type.</source>
        <translation>Fügt einen neuen Fenstertyp hinzu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removes the currently selected window type.</source>
        <translation>Entfernt den ausgewählten Fenstertyp.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
</context>
<context>
    <name>WindowEditWidget</name>
    <message>
        <location filename="../../app/src/WindowEditWidget.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Window type</source>
        <translation>Fenstertyp</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>en</source>
        <translation>en</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Window U-Factor [W/m2K]:</source>
        <translation>U-Wert des Fensters [W/m2K]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Solar Heat Gain Coefficient (glass-only) [0..1]:</source>
        <translation>Gesamtenergiedurchlassgrad (nur Verglasung) [0..1]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Glass fraction [0..1; 1 - all glass, no frame]:</source>
        <translation>Glasanteil [0..1; 1 - nur Glas, kein Rahmen]:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Angle-dependent solar heat gain coefficient:</source>
        <translation>Winkelabhängiger Gesamtenergiedurchlassgrad:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Data Points:</source>
        <translation>Stützstellen:</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Define angle-dependent solar heat gain coefficient (SHGC) as relative value in table (0..1). The plot shows that absolute value (relative value multiplied with maximum SHGC).</source>
        <translation>Geben Sie den winkelabhängigen Gesamtenergiedurchlassgrad (g-Wert) in der Tabelle als relativen Wert an (0..1). Das Diagramm zeigt den absoluten Wert (relativer Wert mal maximaler g-Wert).</translation>
    </message>
    <message>
        <location filename="../../app/src/WindowEditorCore.cpp" line="+41"/>
        <source>Incident Angle [Deg]</source>
        <translation>Einfallswinkel [Grad]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHGC [-]</source>
        <translation>g-Wert [-]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[deg]</source>
        <translation>[Grad]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[-]</source>
        <translation>[-]</translation>
    </message>
</context>
<context>
    <name>WindowEditWidget_2</name>
    <message>
        <location filename="../../app/src/WindowEditWidget_2.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Window type</source>
        <translation>Fenstertyp</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>en</source>
        <translation>en</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Window U-Factor [W/m2K]:</source>
        <translation>U-Wert des Fensters [W/m2K]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Solar Heat Gain Coefficient (glass-only) [0..1]:</source>
        <translation>Gesamtenergiedurchlassgrad (nur Verglasung) [0..1]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Glass fraction [0..1; 1 - all glass, no frame]:</source>
        <translation>Glasanteil [0..1; 1 - nur Glas, kein Rahmen]:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Glazing type</source>
        <translation>Verglasungsart</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Data source</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User key</source>
        <translation>Benutzerschlüssel</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Angle-dependent solar heat gain coefficient:</source>
        <translation>Winkelabhängiger Gesamtenergiedurchlassgrad:</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Data Points:</source>
        <translation>Stützstellen:</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Define angle-dependent solar heat gain coefficient (SHGC) as relative value in table (0..1). The plot shows that absolute value (relative value multiplied with maximum SHGC).</source>
        <translation>Geben Sie den winkelabhängigen Gesamtenergiedurchlassgrad (g-Wert) in der Tabelle als relativen Wert an (0..1). Das Diagramm zeigt den absoluten Wert (relativer Wert mal maximaler g-Wert).</translation>
    </message>
    <message>
        <location filename="../../app/src/WindowEditorCore.cpp" line="+1"/>
        <source>Incident Angle [Deg]</source>
        <translation>Einfallswinkel [Grad]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SHGC [-]</source>
        <translation>g-Wert [-]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[deg]</source>
        <translation>[Grad]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[-]</source>
        <translation>[-]</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>U-value must be a positive number.</source>
        <translation>Der U-Wert muss eine positive Zahl sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transmissibility must be a percentage, a value between 0 and 1.</source>
        <translation>Der Durchlassgrad muss ein Anteilswert zwischen 0 und 1 sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frame factor must be a percentage, a value between 0 and 1.</source>
        <translation>Der Glasanteil muss ein Anteilswert zwischen 0 und 1 sein.</translation>
    </message>
</context>
<context>
    <name>WindowSelectionWidget</name>
    <message>
        <location filename="../../app/src/WindowSelectionWidget.ui" line="+14"/>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Glazing type</source>
        <translation>Verglasungsart</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Data source</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User key</source>
        <translation>Benutzerschlüssel</translation>
    </message>
    <message>
        <location filename="../../app/src/WindowSelectionWidget.cpp" line="+30"/>
        <source>No Window</source>
        <translation>Kein Fenster</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>WindowType</name>
    <message>
        <location filename="../../model/src/MV_WindowType.cpp" line="+54"/>
        <source>Single glazing</source>
        <translation>Einfachverglasung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double glazing</source>
        <translation>Zweifachverglasung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Triple glazing</source>
        <translation>Dreifachverglasung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quadrouple glazing</source>
        <translation>Vierfachverglasung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Box window</source>
        <translation>Kastenfenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Miscellaneous</source>
        <translation>Sonstige</translation>
    </message>
</context>
<context>
    <name>XMLHelpers</name>
    <message>
        <location filename="../../model/src/MV_XMLHelpers.cpp" line="+16"/>
        <source>Invalid value for attribute &apos;%1&apos;.</source>
        <translation>Ungültiger Wert für das Attribut &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>Invalid value &apos;%2&apos; for Double element &apos;%1&apos;.</source>
        <translation>Ungültiger Wert &apos;%2&apos; für das Gleitkomma-Element &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Invalid value &apos;%2&apos; for Integer element &apos;%1&apos;.</source>
        <translation>Ungültiger Wert &apos;%2&apos; für das Ganzzahl-Element &apos;%1&apos;.</translation>
    </message>
</context>
</TS>
