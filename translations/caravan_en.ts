<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>All pictures</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>Unsaved edits</source>
        <translation>Unsaved edits</translation>
    </message>
    <message>
        <source>File changed on disk</source>
        <translation>File changed on disk</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Open campaign folder</source>
        <translation>Open campaign folder</translation>
    </message>
    <message>
        <source>Skip the rest of this file&apos;s warnings</source>
        <translation>Skip the rest of this file&apos;s warnings</translation>
    </message>
    <message>
        <source>Go to cell</source>
        <translation>Go to cell</translation>
    </message>
    <message>
        <source>Cell (X,Y):</source>
        <translation>Cell (X,Y):</translation>
    </message>
    <message>
        <source>Game folder</source>
        <translation>Game folder</translation>
    </message>
    <message>
        <source>Read it again and make the edits on it</source>
        <translation>Read it again and make the edits on it</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Save CSV</translation>
    </message>
    <message>
        <source>Comma-separated values</source>
        <translation>Comma-separated values</translation>
    </message>
    <message>
        <source>Restore a version</source>
        <translation>Restore a version</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Type not in the campaign&apos;s list</source>
        <translation>Type not in the campaign&apos;s list</translation>
    </message>
    <message>
        <source>Requirements no longer met</source>
        <translation>Requirements no longer met</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>Economy</name>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Settlement</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Resources</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Trade value</source>
        <translation>Trade value</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Own goods value</source>
        <translation>Own goods value</translation>
    </message>
    <message>
        <source>Land trade</source>
        <translation>Land trade</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Place %1</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>Erase cell %1,%2</source>
        <translation>Erase cell %1,%2</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Create missing resources</source>
        <translation>Create missing resources</translation>
    </message>
    <message>
        <source>Unsaved edits made again</source>
        <translation>Unsaved edits made again</translation>
    </message>
    <message>
        <source>Quantity %1 at %2,%3</source>
        <translation>Quantity %1 at %2,%3</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>Add %1 to the resource lines of %2</source>
        <translation>Add %1 to the resource lines of %2</translation>
    </message>
    <message>
        <source>Remove %1 from the resource lines of %2</source>
        <translation>Remove %1 from the resource lines of %2</translation>
    </message>
    <message>
        <source>Replace %1 with %2 in the resource lines of %3</source>
        <translation>Replace %1 with %2 in the resource lines of %3</translation>
    </message>
    <message>
        <source>Unsaved edits of resource lines made again</source>
        <translation>Unsaved edits of resource lines made again</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2.</source>
        <translation>Cannot open file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2.</source>
        <translation>Cannot read file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2.</source>
        <translation>Cannot write file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot make the backup folder &quot;%1&quot;.</source>
        <translation>Cannot make the backup folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No descr_strat.txt was read for this map: there is nothing to write into.</source>
        <translation>No descr_strat.txt was read for this map: there is nothing to write into.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; into &quot;%2&quot;: its code page has no letters for that name.</source>
        <translation>Cannot write &quot;%1&quot; into &quot;%2&quot;: its code page has no letters for that name.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed on disk since it was read; nothing was written.</source>
        <translation>&quot;%1&quot; changed on disk since it was read; nothing was written.</translation>
    </message>
    <message>
        <source>No descr_strat.txt was read for this map: there is nothing to read again.</source>
        <translation>No descr_strat.txt was read for this map: there is nothing to read again.</translation>
    </message>
    <message>
        <source>Cannot open picture &quot;%1&quot;: %2.</source>
        <translation>Cannot open picture &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot write picture &quot;%1&quot;: %2.</source>
        <translation>Cannot write picture &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>the disk is full or the system is out of resources</source>
        <translation>the disk is full or the system is out of resources</translation>
    </message>
    <message>
        <source>the disk did not take the data (full, removed or failing)</source>
        <translation>the disk did not take the data (full, removed or failing)</translation>
    </message>
    <message>
        <source>the disk did not give the data (removed or failing)</source>
        <translation>the disk did not give the data (removed or failing)</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place (the old one may be open in another program)</source>
        <translation>the new file could not take the old one&apos;s place (the old one may be open in another program)</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>no right to write into the folder</source>
        <translation>no right to write into the folder</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>no right to use the file, or another program holds it</source>
        <translation>no right to use the file, or another program holds it</translation>
    </message>
    <message>
        <source>Campaign folder &quot;%1&quot; does not exist.</source>
        <translation>Campaign folder &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>No %1 under &quot;%2&quot;.</source>
        <translation>No %1 under &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no campaign: neither %2 nor a mod&apos;s data/world/maps/base/%2.</source>
        <translation>&quot;%1&quot; holds no campaign: neither %2 nor a mod&apos;s data/world/maps/base/%2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; differ only in letter case, and the game would take either: keep one of them.</source>
        <translation>&quot;%1&quot; and &quot;%2&quot; differ only in letter case, and the game would take either: keep one of them.</translation>
    </message>
    <message>
        <source>The picture would be %1 x %2 pixels (%3 MB), more than 2048 MB; scale %4 or less fits.</source>
        <translation>The picture would be %1 x %2 pixels (%3 MB), more than 2048 MB; scale %4 or less fits.</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>Not enough memory for a picture of %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>Picture &quot;%1&quot; is %2 x %3 pixels; a map can be at most %4 x %4 cells.</source>
        <translation>Picture &quot;%1&quot; is %2 x %3 pixels; a map can be at most %4 x %4 cells.</translation>
    </message>
    <message>
        <source>Picture &quot;%1&quot; is truncated: %2 bytes.</source>
        <translation>Picture &quot;%1&quot; is truncated: %2 bytes.</translation>
    </message>
    <message>
        <source>Picture &quot;%1&quot; is truncated: %2 x %3 pixels need more than its %4 bytes.</source>
        <translation>Picture &quot;%1&quot; is truncated: %2 x %3 pixels need more than its %4 bytes.</translation>
    </message>
    <message>
        <source>Cannot decode picture &quot;%1&quot;: %2</source>
        <translation>Cannot decode picture &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The blocks of %1 in descr_regions.txt have no resource line (the line after the colour is the triumph value), so their resources are not edited; add the line in a text editor first.</source>
        <translation>The blocks of %1 in descr_regions.txt have no resource line (the line after the colour is the triumph value), so their resources are not edited; add the line in a text editor first.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was put back as it was before this save.</source>
        <translation>&quot;%1&quot; was put back as it was before this save.</translation>
    </message>
    <message>
        <source>Its version before this save is kept as &quot;%1&quot;.</source>
        <translation>Its version before this save is kept as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot write the edit journal &quot;%1&quot;: %2</source>
        <translation>Cannot write the edit journal &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>&quot;%1&quot; is no record this version knows</source>
        <translation>&quot;%1&quot; is no record this version knows</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the campaign has no such region now</source>
        <translation>the campaign has no such region now</translation>
    </message>
    <message>
        <source>its block has no resource line now</source>
        <translation>its block has no resource line now</translation>
    </message>
    <message>
        <source>the campaign does not know the type</source>
        <translation>the campaign does not know the type</translation>
    </message>
    <message>
        <source>the file no longer places it</source>
        <translation>the file no longer places it</translation>
    </message>
    <message>
        <source>it is there already or cannot stand there</source>
        <translation>it is there already or cannot stand there</translation>
    </message>
    <message>
        <source>the record was cut short (the program ended while writing it)</source>
        <translation>the record was cut short (the program ended while writing it)</translation>
    </message>
    <message>
        <source>a field holds a backslash that starts no known pair</source>
        <translation>a field holds a backslash that starts no known pair</translation>
    </message>
    <message>
        <source>this is not an edit journal</source>
        <translation>this is not an edit journal</translation>
    </message>
    <message>
        <source>the journal was written by a newer version (format %1; this version reads %2)</source>
        <translation>the journal was written by a newer version (format %1; this version reads %2)</translation>
    </message>
    <message>
        <source>a file line without its size</source>
        <translation>a file line without its size</translation>
    </message>
    <message>
        <source>the journal names step %1 of %2 recorded</source>
        <translation>the journal names step %1 of %2 recorded</translation>
    </message>
    <message>
        <source>the campaign does not know the type %1</source>
        <translation>the campaign does not know the type %1</translation>
    </message>
    <message>
        <source>the campaign&apos;s type list no longer lists %1</source>
        <translation>the campaign&apos;s type list no longer lists %1</translation>
    </message>
    <message>
        <source>cell %1 is off the map</source>
        <translation>cell %1 is off the map</translation>
    </message>
    <message>
        <source>%1 stands on cell %2 already</source>
        <translation>%1 stands on cell %2 already</translation>
    </message>
    <message>
        <source>cell %1 holds no resource to erase</source>
        <translation>cell %1 holds no resource to erase</translation>
    </message>
    <message>
        <source>cell %1 holds no %2 whose quantity could change</source>
        <translation>cell %1 holds no %2 whose quantity could change</translation>
    </message>
    <message>
        <source>nothing it placed could be placed again</source>
        <translation>nothing it placed could be placed again</translation>
    </message>
    <message>
        <source>region %1 no longer exists</source>
        <translation>region %1 no longer exists</translation>
    </message>
    <message>
        <source>the block of %1 has no resource line now</source>
        <translation>the block of %1 has no resource line now</translation>
    </message>
    <message>
        <source>the resource lines hold that edit already</source>
        <translation>the resource lines hold that edit already</translation>
    </message>
    <message>
        <source>%1 changed since the journal began.</source>
        <translation>%1 changed since the journal began.</translation>
    </message>
    <message>
        <source>Line %1 no longer applies: %2.</source>
        <translation>Line %1 no longer applies: %2.</translation>
    </message>
    <message>
        <source>Line %1 was not replayed, nor anything after it: %2.</source>
        <translation>Line %1 was not replayed, nor anything after it: %2.</translation>
    </message>
</context>
<context>
    <name>MapCheck</name>
    <message>
        <source>region has %1 settlement cells (%2): each region needs exactly one settlement pixel (black)</source>
        <translation>region has %1 settlement cells (%2): each region needs exactly one settlement pixel (black)</translation>
    </message>
    <message>
        <source>region has %1 port cells (%2): a region may have at most one port pixel (white)</source>
        <translation>region has %1 port cells (%2): a region may have at most one port pixel (white)</translation>
    </message>
    <message>
        <source>port cell has no sea cell among its eight neighbours: a port pixel (white) must touch the sea</source>
        <translation>port cell has no sea cell among its eight neighbours: a port pixel (white) must touch the sea</translation>
    </message>
    <message>
        <source>region has no settlement cell: each region needs exactly one settlement pixel (black)</source>
        <translation>region has no settlement cell: each region needs exactly one settlement pixel (black)</translation>
    </message>
    <message>
        <source>described region has no cell in the region picture: no pixel has its colour %1</source>
        <translation>described region has no cell in the region picture: no pixel has its colour %1</translation>
    </message>
    <message>
        <source>description block has the colour %1 of the block of %2 before it: the cells of the colour go to the first block; each region needs a colour of its own</source>
        <translation>description block has the colour %1 of the block of %2 before it: the cells of the colour go to the first block; each region needs a colour of its own</translation>
    </message>
    <message>
        <source>description block has the name of a block before it: each region needs a name of its own</source>
        <translation>description block has the name of a block before it: each region needs a name of its own</translation>
    </message>
    <message>
        <source>colour %1 (%2 cells, the first at %3) is no described region&apos;s colour: every colour of the region picture must be a described region&apos;s, sea (red 41, green 140), black (settlement) or white (port)</source>
        <translation>colour %1 (%2 cells, the first at %3) is no described region&apos;s colour: every colour of the region picture must be a described region&apos;s, sea (red 41, green 140), black (settlement) or white (port)</translation>
    </message>
    <message>
        <source>resource type &quot;%1&quot; is not listed in the campaign&apos;s descr_sm_resources.txt: a placed resource must be of a type the campaign lists</source>
        <translation>resource type &quot;%1&quot; is not listed in the campaign&apos;s descr_sm_resources.txt: a placed resource must be of a type the campaign lists</translation>
    </message>
    <message>
        <source>resource type &quot;%1&quot; is in no resource list (resources.txt): a placed resource must be of a known type</source>
        <translation>resource type &quot;%1&quot; is in no resource list (resources.txt): a placed resource must be of a known type</translation>
    </message>
    <message>
        <source>sea</source>
        <translation>sea</translation>
    </message>
    <message>
        <source>no region</source>
        <translation>no region</translation>
    </message>
    <message>
        <source>a sea region</source>
        <translation>a sea region</translation>
    </message>
    <message>
        <source>colour %1, which no description names</source>
        <translation>colour %1, which no description names</translation>
    </message>
    <message>
        <source>settlement</source>
        <translation>settlement</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>terrain-feature (%1)</source>
        <translation>terrain-feature (%1)</translation>
    </message>
    <message>
        <source>resource &quot;%1&quot; lies on a cell of no land region (%2): resources belong on the cells of described land regions</source>
        <translation>resource &quot;%1&quot; lies on a cell of no land region (%2): resources belong on the cells of described land regions</translation>
    </message>
    <message>
        <source>resource &quot;%1&quot; lies on a %2 cell: the editor&apos;s random placement keeps resources off settlement, port and terrain-feature cells</source>
        <translation>resource &quot;%1&quot; lies on a %2 cell: the editor&apos;s random placement keeps resources off settlement, port and terrain-feature cells</translation>
    </message>
    <message>
        <source>cell holds %1 resources (%2): the editor&apos;s random placement puts at most one resource on a cell, and the map shows only the last</source>
        <translation>cell holds %1 resources (%2): the editor&apos;s random placement puts at most one resource on a cell, and the map shows only the last</translation>
    </message>
    <message>
        <source>described resources not placed in the region: %1 (creating the missing resources would place them)</source>
        <translation>described resources not placed in the region: %1 (creating the missing resources would place them)</translation>
    </message>
    <message>
        <source>%1 (at %2,%3, off the map)</source>
        <translation>%1 (at %2,%3, off the map)</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 line %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no resource line of the form: resource NAME, X, Y (a quantity may come before X); the line places nothing</source>
        <translation>%1: &quot;%2&quot; is no resource line of the form: resource NAME, X, Y (a quantity may come before X); the line places nothing</translation>
    </message>
    <message>
        <source>%1: %2 is no whole number from 0 to 2147483647; the line &quot;%3&quot; places nothing</source>
        <translation>%1: %2 is no whole number from 0 to 2147483647; the line &quot;%3&quot; places nothing</translation>
    </message>
    <message>
        <source>%1: cell %2,%3 lies off the map of %4 x %5 cells; the resource &quot;%6&quot; is on no cell</source>
        <translation>%1: cell %2,%3 lies off the map of %4 x %5 cells; the resource &quot;%6&quot; is on no cell</translation>
    </message>
    <message>
        <source>%1: the resource name &quot;%2&quot; is in no resource list; it was placed under a hidden type and is left out of the produced lines</source>
        <translation>%1: the resource name &quot;%2&quot; is in no resource list; it was placed under a hidden type and is left out of the produced lines</translation>
    </message>
    <message>
        <source>%1: cell %2,%3 belongs to no region; the resource &quot;%4&quot; was not placed</source>
        <translation>%1: cell %2,%3 belongs to no region; the resource &quot;%4&quot; was not placed</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Severity</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Finding</translation>
    </message>
    <message>
        <source>resource &quot;%1&quot; is of a hidden type: it stays on the map but is not written into descr_strat.txt</source>
        <translation>resource &quot;%1&quot; is of a hidden type: it stays on the map but is not written into descr_strat.txt</translation>
    </message>
    <message>
        <source>Colour no region has</source>
        <translation>Colour no region has</translation>
    </message>
    <message>
        <source>No settlement</source>
        <translation>No settlement</translation>
    </message>
    <message>
        <source>Several settlements</source>
        <translation>Several settlements</translation>
    </message>
    <message>
        <source>Several ports</source>
        <translation>Several ports</translation>
    </message>
    <message>
        <source>Type the game does not know</source>
        <translation>Type the game does not know</translation>
    </message>
    <message>
        <source>Region without cells</source>
        <translation>Region without cells</translation>
    </message>
    <message>
        <source>Colour given twice</source>
        <translation>Colour given twice</translation>
    </message>
    <message>
        <source>Name given twice</source>
        <translation>Name given twice</translation>
    </message>
    <message>
        <source>Port away from the sea</source>
        <translation>Port away from the sea</translation>
    </message>
    <message>
        <source>Resource off land</source>
        <translation>Resource off land</translation>
    </message>
    <message>
        <source>Resource on a settlement, port or feature</source>
        <translation>Resource on a settlement, port or feature</translation>
    </message>
    <message>
        <source>Several resources on a cell</source>
        <translation>Several resources on a cell</translation>
    </message>
    <message>
        <source>Strategy line not taken</source>
        <translation>Strategy line not taken</translation>
    </message>
    <message>
        <source>Described resource not placed</source>
        <translation>Described resource not placed</translation>
    </message>
    <message>
        <source>Hidden type placed</source>
        <translation>Hidden type placed</translation>
    </message>
    <message>
        <source>resource &quot;%1&quot; has quantity %2: the game wants at least 1</source>
        <translation>resource &quot;%1&quot; has quantity %2: the game wants at least 1</translation>
    </message>
    <message>
        <source>resource &quot;%1&quot; has quantity %2 in %3: the game wants at least 1</source>
        <translation>resource &quot;%1&quot; has quantity %2 in %3: the game wants at least 1</translation>
    </message>
    <message>
        <source>resource &quot;%1&quot; is placed only when the game&apos;s resource quantities are on</source>
        <translation>resource &quot;%1&quot; is placed only when the game&apos;s resource quantities are on</translation>
    </message>
    <message>
        <source>resource &quot;%1&quot; is placed only when the game&apos;s resource quantities are off</source>
        <translation>resource &quot;%1&quot; is placed only when the game&apos;s resource quantities are off</translation>
    </message>
    <message>
        <source>%1: the block &quot;%2&quot; has no &quot;end&quot; before the next block or the first faction; it was read as ending there</source>
        <translation>%1: the block &quot;%2&quot; has no &quot;end&quot; before the next block or the first faction; it was read as ending there</translation>
    </message>
    <message>
        <source>Quantity block without end</source>
        <translation>Quantity block without end</translation>
    </message>
    <message>
        <source>Resource in one quantity block only</source>
        <translation>Resource in one quantity block only</translation>
    </message>
    <message>
        <source>Quantity below 1</source>
        <translation>Quantity below 1</translation>
    </message>
    <message>
        <source>Every colour of map_regions.tga must be a described region&apos;s, sea, black (a settlement) or white (a port). Paint these cells in a region&apos;s colour, or describe a region of this colour in descr_regions.txt.</source>
        <translation>Every colour of map_regions.tga must be a described region&apos;s, sea, black (a settlement) or white (a port). Paint these cells in a region&apos;s colour, or describe a region of this colour in descr_regions.txt.</translation>
    </message>
    <message>
        <source>Each land region needs exactly one black pixel in map_regions.tga, its settlement. Put one black pixel inside the region.</source>
        <translation>Each land region needs exactly one black pixel in map_regions.tga, its settlement. Put one black pixel inside the region.</translation>
    </message>
    <message>
        <source>A region may have only one black pixel, its settlement. Paint all but one of them in the region&apos;s colour.</source>
        <translation>A region may have only one black pixel, its settlement. Paint all but one of them in the region&apos;s colour.</translation>
    </message>
    <message>
        <source>A region may have at most one white pixel, its port. Paint the others in the region&apos;s colour.</source>
        <translation>A region may have at most one white pixel, its port. Paint the others in the region&apos;s colour.</translation>
    </message>
    <message>
        <source>The game stops at start-up on a resource of a type it does not know. Erase the resource, or add its type to the campaign&apos;s list of types.</source>
        <translation>The game stops at start-up on a resource of a type it does not know. Erase the resource, or add its type to the campaign&apos;s list of types.</translation>
    </message>
    <message>
        <source>A region described in descr_regions.txt but without a pixel of its colour in map_regions.tga has no land. Paint its cells, or take its block out.</source>
        <translation>A region described in descr_regions.txt but without a pixel of its colour in map_regions.tga has no land. Paint its cells, or take its block out.</translation>
    </message>
    <message>
        <source>Each block of descr_regions.txt needs a colour of its own: the cells of a colour go to the first block that has it. Give this block another colour and paint its cells in it.</source>
        <translation>Each block of descr_regions.txt needs a colour of its own: the cells of a colour go to the first block that has it. Give this block another colour and paint its cells in it.</translation>
    </message>
    <message>
        <source>Each block of descr_regions.txt needs a name of its own. Rename this block.</source>
        <translation>Each block of descr_regions.txt needs a name of its own. Rename this block.</translation>
    </message>
    <message>
        <source>A port (white pixel) must touch the sea among its eight neighbours, or no ship reaches it. Move it next to a sea cell.</source>
        <translation>A port (white pixel) must touch the sea among its eight neighbours, or no ship reaches it. Move it next to a sea cell.</translation>
    </message>
    <message>
        <source>Resources belong on the land cells of described regions. Erase this one, or place it on land.</source>
        <translation>Resources belong on the land cells of described regions. Erase this one, or place it on land.</translation>
    </message>
    <message>
        <source>The game takes a resource on a settlement, port or terrain-feature cell, but the editor&apos;s random placement keeps them off such cells. Move it if it was not meant to stand there.</source>
        <translation>The game takes a resource on a settlement, port or terrain-feature cell, but the editor&apos;s random placement keeps them off such cells. Move it if it was not meant to stand there.</translation>
    </message>
    <message>
        <source>The game takes several resources on one cell, but the map shows only the last. Give each a cell of its own if they were not meant to share it.</source>
        <translation>The game takes several resources on one cell, but the map shows only the last. Give each a cell of its own if they were not meant to share it.</translation>
    </message>
    <message>
        <source>A resource line of descr_strat.txt that places nothing as it stands; writing keeps it as it is. Correct the line in the file, or take it out.</source>
        <translation>A resource line of descr_strat.txt that places nothing as it stands; writing keeps it as it is. Correct the line in the file, or take it out.</translation>
    </message>
    <message>
        <source>Each resource a region&apos;s description names should stand on a cell of the region. &quot;Create missing resources&quot; places them, or place them by hand.</source>
        <translation>Each resource a region&apos;s description names should stand on a cell of the region. &quot;Create missing resources&quot; places them, or place them by hand.</translation>
    </message>
    <message>
        <source>A resource of a hidden type stays on the map but is not written into descr_strat.txt. Erase it, or place a visible type instead.</source>
        <translation>A resource of a hidden type stays on the map but is not written into descr_strat.txt. Erase it, or place a visible type instead.</translation>
    </message>
    <message>
        <source>A resource quantity block of descr_strat.txt must close with an &quot;end&quot; line; without it the lines after it are read as the block&apos;s. Add the &quot;end&quot; line in the file.</source>
        <translation>A resource quantity block of descr_strat.txt must close with an &quot;end&quot; line; without it the lines after it are read as the block&apos;s. Add the &quot;end&quot; line in the file.</translation>
    </message>
    <message>
        <source>A remastered campaign places its resources in both quantity blocks; this one is missing when the game&apos;s resource quantities are set the other way. Show both blocks and place it again, or erase it.</source>
        <translation>A remastered campaign places its resources in both quantity blocks; this one is missing when the game&apos;s resource quantities are set the other way. Show both blocks and place it again, or erase it.</translation>
    </message>
    <message>
        <source>The game wants a resource quantity of at least 1. Set the quantity with + over the cell.</source>
        <translation>The game wants a resource quantity of at least 1. Set the quantity with + over the cell.</translation>
    </message>
    <message numerus="yes">
        <source>resource &quot;%1&quot; is placed on this cell by %n lines: the game places each</source>
        <translation>
            <numerusform>resource &quot;%1&quot; is placed on this cell by %n line: the game places each</numerusform>
            <numerusform>resource &quot;%1&quot; is placed on this cell by %n lines: the game places each</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>resource &quot;%1&quot; is placed on this cell by %n lines (quantities %2): the game places each</source>
        <translation>
            <numerusform>resource &quot;%1&quot; is placed on this cell by %n line (quantities %2): the game places each</numerusform>
            <numerusform>resource &quot;%1&quot; is placed on this cell by %n lines (quantities %2): the game places each</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>resource &quot;%1&quot; is placed on this cell by %n lines in %3 (quantities %2): the game places each</source>
        <translation>
            <numerusform>resource &quot;%1&quot; is placed on this cell by %n line in %3 (quantities %2): the game places each</numerusform>
            <numerusform>resource &quot;%1&quot; is placed on this cell by %n lines in %3 (quantities %2): the game places each</numerusform>
        </translation>
    </message>
    <message>
        <source>Resource placed by several lines</source>
        <translation>Resource placed by several lines</translation>
    </message>
    <message>
        <source>Each line places one more of the resource, and the game trades each. Keep the lines if that is meant; erase the cell and place one if not.</source>
        <translation>Each line places one more of the resource, and the game trades each. Keep the lines if that is meant; erase the cell and place one if not.</translation>
    </message>
    <message>
        <source>%1: the settlement block names no region; no settlement&apos;s population comes from it</source>
        <translation>%1: the settlement block names no region; no settlement&apos;s population comes from it</translation>
    </message>
    <message>
        <source>%1: the settlement block of region &quot;%2&quot; gives no population the game can read; the land trade estimate counts none for it</source>
        <translation>%1: the settlement block of region &quot;%2&quot; gives no population the game can read; the land trade estimate counts none for it</translation>
    </message>
    <message>
        <source>Settlement without population</source>
        <translation>Settlement without population</translation>
    </message>
    <message>
        <source>A settlement block of descr_strat.txt needs a &quot;region NAME&quot; line and a &quot;population N&quot; line. Add the missing one in a text editor.</source>
        <translation>A settlement block of descr_strat.txt needs a &quot;region NAME&quot; line and a &quot;population N&quot; line. Add the missing one in a text editor.</translation>
    </message>
    <message>
        <source>the block has no resource line: &quot;%1&quot; after the colour is read as its names; its resources are not edited</source>
        <translation>the block has no resource line: &quot;%1&quot; after the colour is read as its names; its resources are not edited</translation>
    </message>
    <message>
        <source>resource &quot;%1&quot; on the region&apos;s resource line is declared nowhere: neither the campaign&apos;s type list nor the hidden_resources line has it</source>
        <translation>resource &quot;%1&quot; on the region&apos;s resource line is declared nowhere: neither the campaign&apos;s type list nor the hidden_resources line has it</translation>
    </message>
    <message>
        <source>resource &quot;%1&quot; stands more than once on the region&apos;s resource line</source>
        <translation>resource &quot;%1&quot; stands more than once on the region&apos;s resource line</translation>
    </message>
    <message>
        <source>the hidden_resources line (%1, line %2) names %3 resources; the first game reads at most %4, and descr_regions.txt has no religions, as a campaign of the first game</source>
        <translation>the hidden_resources line (%1, line %2) names %3 resources; the first game reads at most %4, and descr_regions.txt has no religions, as a campaign of the first game</translation>
    </message>
    <message>
        <source>the hidden_resources line (%1, line %2) names %3 resources, more than the %4 the first game reads; the later game&apos;s mods ship more</source>
        <translation>the hidden_resources line (%1, line %2) names %3 resources, more than the %4 the first game reads; the later game&apos;s mods ship more</translation>
    </message>
    <message>
        <source>hidden resource &quot;%1&quot; is declared but no region&apos;s resource line holds it</source>
        <translation>hidden resource &quot;%1&quot; is declared but no region&apos;s resource line holds it</translation>
    </message>
    <message>
        <source>Undeclared region resource</source>
        <translation>Undeclared region resource</translation>
    </message>
    <message>
        <source>Region resource named twice</source>
        <translation>Region resource named twice</translation>
    </message>
    <message>
        <source>Region block without resource line</source>
        <translation>Region block without resource line</translation>
    </message>
    <message>
        <source>Too many hidden resources</source>
        <translation>Too many hidden resources</translation>
    </message>
    <message>
        <source>Hidden resource no region holds</source>
        <translation>Hidden resource no region holds</translation>
    </message>
    <message>
        <source>A name on a region&apos;s resource line that neither the campaign&apos;s type list nor the hidden_resources line of export_descr_buildings.txt declares is a classic cause of a crash at start. Remove it from the region, replace it with a declared name, or declare it.</source>
        <translation>A name on a region&apos;s resource line that neither the campaign&apos;s type list nor the hidden_resources line of export_descr_buildings.txt declares is a classic cause of a crash at start. Remove it from the region, replace it with a declared name, or declare it.</translation>
    </message>
    <message>
        <source>A region holds a resource once however often its line names it. Remove the name and add it once.</source>
        <translation>A region holds a resource once however often its line names it. Remove the name and add it once.</translation>
    </message>
    <message>
        <source>After the colour line a block of descr_regions.txt needs its resource line (names, or none); without it the triumph value is read in its place and the lines after it shift. Add the line in a text editor; until then the region&apos;s resources are not edited here.</source>
        <translation>After the colour line a block of descr_regions.txt needs its resource line (names, or none); without it the triumph value is read in its place and the lines after it shift. Add the line in a text editor; until then the region&apos;s resources are not edited here.</translation>
    </message>
    <message>
        <source>The first game reads at most 64 names of the hidden_resources line; the later game&apos;s mods ship more, which the community reports to work. Take out names no requirement uses.</source>
        <translation>The first game reads at most 64 names of the hidden_resources line; the later game&apos;s mods ship more, which the community reports to work. Take out names no requirement uses.</translation>
    </message>
    <message>
        <source>A hidden resource that no region&apos;s line holds makes the requirements naming it never met, unless a script adds it while the campaign runs. Add it to the regions meant to have it, or leave it if that is meant; never delete a declared hidden type the victory conditions use.</source>
        <translation>A hidden resource that no region&apos;s line holds makes the requirements naming it never met, unless a script adds it while the campaign runs. Add it to the regions meant to have it, or leave it if that is meant; never delete a declared hidden type the victory conditions use.</translation>
    </message>
    <message>
        <source>hidden resource &quot;%1&quot; is declared but no region&apos;s resource line holds it and no requirement names it</source>
        <translation>hidden resource &quot;%1&quot; is declared but no region&apos;s resource line holds it and no requirement names it</translation>
    </message>
    <message>
        <source>building %1, level %2: no described land region can meet &quot;requires %3&quot; (%4, export_descr_buildings.txt line %5)</source>
        <translation>building %1, level %2: no described land region can meet &quot;requires %3&quot; (%4, export_descr_buildings.txt line %5)</translation>
    </message>
    <message>
        <source>Requirement no region can meet</source>
        <translation>Requirement no region can meet</translation>
    </message>
    <message>
        <source>Buildings file not read</source>
        <translation>Buildings file not read</translation>
    </message>
    <message>
        <source>No region&apos;s resource line and no placed resource lets the building level, the recruit or the bonus be had anywhere on this map, unless a script adds the resource while the campaign runs. Add the name to the regions meant to have it (the Requirements page tints the regions able to meet each requirement), or leave it if the campaign means it.</source>
        <translation>No region&apos;s resource line and no placed resource lets the building level, the recruit or the bonus be had anywhere on this map, unless a script adds the resource while the campaign runs. Add the name to the regions meant to have it (the Requirements page tints the regions able to meet each requirement), or leave it if the campaign means it.</translation>
    </message>
    <message>
        <source>The requirements of export_descr_buildings.txt could not be read, so what the resources unlock is not judged. The game reads the file at start: mend it or restore it.</source>
        <translation>The requirements of export_descr_buildings.txt could not be read, so what the resources unlock is not judged. The game reads the file at start: mend it or restore it.</translation>
    </message>
    <message>
        <source>the level</source>
        <translation>the level</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Caravan</source>
        <translation>About Caravan</translation>
    </message>
    <message>
        <source>Caravan %1
An editor of the trade resources on a campaign map.

Qt %2
Settings: %3</source>
        <translation>Caravan %1
An editor of the trade resources on a campaign map.

Qt %2
Settings: %3</translation>
    </message>
</context>
<context>
    <name>TBackupsDialog</name>
    <message>
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>No earlier version of %1 is kept yet: a version is kept each time saving replaces the file.</source>
        <translation>No earlier version of %1 is kept yet: a version is kept each time saving replaces the file.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Earlier versions of %1, the newest first. Restoring one keeps the file as it is now among them. The original (the file as the program first found it) is always kept.</source>
        <translation>Earlier versions of %1, the newest first. Restoring one keeps the file as it is now among them. The original (the file as the program first found it) is always kept.</translation>
    </message>
</context>
<context>
    <name>TCampaignSession</name>
    <message>
        <source>The map was not loaded: %1</source>
        <translation>The map was not loaded: %1</translation>
    </message>
    <message>
        <source>Recent campaigns</source>
        <translation>Recent campaigns</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no data/descr_sm_resources.txt; the game folder stays as it was.</source>
        <translation>&quot;%1&quot; holds no data/descr_sm_resources.txt; the game folder stays as it was.</translation>
    </message>
    <message>
        <source>The game folder is %1.</source>
        <translation>The game folder is %1.</translation>
    </message>
    <message>
        <source>The campaign was not opened: %1</source>
        <translation>The campaign was not opened: %1</translation>
    </message>
    <message>
        <source>The resources have edits not saved into descr_strat.txt. Save them before opening another campaign?</source>
        <translation>The resources have edits not saved into descr_strat.txt. Save them before opening another campaign?</translation>
    </message>
    <message>
        <source>Opened the campaign %1.</source>
        <translation>Opened the campaign %1.</translation>
    </message>
    <message>
        <source>%1 changed on disk since they were read.
Overwrite them with the edits (the versions on disk are kept beside them as .bak files), or read them again and make the edits not yet saved on them?</source>
        <translation>%1 changed on disk since they were read.
Overwrite them with the edits (the versions on disk are kept beside them as .bak files), or read them again and make the edits not yet saved on them?</translation>
    </message>
    <message>
        <source>%1 changed on disk since it was read.
Overwrite it with the edited resources (the version on disk is kept as %2.bak), or read it again and make the edits not yet saved on it?</source>
        <translation>%1 changed on disk since it was read.
Overwrite it with the edited resources (the version on disk is kept as %2.bak), or read it again and make the edits not yet saved on it?</translation>
    </message>
    <message>
        <source>The resources were not saved: %1 changed on disk.</source>
        <translation>The resources were not saved: %1 changed on disk.</translation>
    </message>
    <message>
        <source>The resources were not saved. %1</source>
        <translation>The resources were not saved. %1</translation>
    </message>
    <message>
        <source>%1 written: %2, %3, %4.</source>
        <translation>%1 written: %2, %3, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>%n removed</numerusform>
            <numerusform>%n removed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n added</numerusform>
            <numerusform>%n added</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 not written: nothing changed (%2).</source>
        <translation>%1 not written: nothing changed (%2).</translation>
    </message>
    <message numerus="yes">
        <source>%1 written: %n resource line(s) changed.</source>
        <translation>
            <numerusform>%1 written: %n resource line changed.</numerusform>
            <numerusform>%1 written: %n resource lines changed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n resource line(s) kept</source>
        <translation>
            <numerusform>%n resource line kept</numerusform>
            <numerusform>%n resource lines kept</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was not read again. %2</source>
        <translation>%1 was not read again. %2</translation>
    </message>
    <message>
        <source>%1 read again; edits made on it: %2.</source>
        <translation>%1 read again; edits made on it: %2.</translation>
    </message>
    <message>
        <source>erase %1: the file no longer has it</source>
        <translation>erase %1: the file no longer has it</translation>
    </message>
    <message>
        <source>place %1: the file has it already</source>
        <translation>place %1: the file has it already</translation>
    </message>
    <message>
        <source>Edits that no longer apply: %1.</source>
        <translation>Edits that no longer apply: %1.</translation>
    </message>
    <message>
        <source>%1 was read again and the edits not yet saved were made on it. These no longer apply:
%2</source>
        <translation>%1 was read again and the edits not yet saved were made on it. These no longer apply:
%2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n byte(s)</source>
        <translation>
            <numerusform>%1, %n byte</numerusform>
            <numerusform>%1, %n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (the original: the file as the program first found it)</source>
        <translation>%1 (the original: the file as the program first found it)</translation>
    </message>
    <message numerus="yes">
        <source>Restore %1 to its original, as the program first found it, kept on %2 (%n byte(s))?</source>
        <translation>
            <numerusform>Restore %1 to its original, as the program first found it, kept on %2 (%n byte)?</numerusform>
            <numerusform>Restore %1 to its original, as the program first found it, kept on %2 (%n bytes)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restore %1 to the version kept on %2 (%n byte(s))?</source>
        <translation>
            <numerusform>Restore %1 to the version kept on %2 (%n byte)?</numerusform>
            <numerusform>Restore %1 to the version kept on %2 (%n bytes)?</numerusform>
        </translation>
    </message>
    <message>
        <source>The file as it is now is kept among the backups; edits not yet saved are made on the restored version.</source>
        <translation>The file as it is now is kept among the backups; edits not yet saved are made on the restored version.</translation>
    </message>
    <message>
        <source>The version was not restored. %1</source>
        <translation>The version was not restored. %1</translation>
    </message>
    <message>
        <source>%1 restored to the version of %2; the file as it was is kept among the backups.</source>
        <translation>%1 restored to the version of %2; the file as it was is kept among the backups.</translation>
    </message>
    <message>
        <source>The picture was not saved: %1 would replace %2, which the campaign or the program reads. Save it under another name or elsewhere.</source>
        <translation>The picture was not saved: %1 would replace %2, which the campaign or the program reads. Save it under another name or elsewhere.</translation>
    </message>
    <message>
        <source>The picture was not saved: the folder already has %1, whose name differs from %2 only in letter case, and Windows and the game would take the two for one file. Save it under another name, or under that very name to replace it.</source>
        <translation>The picture was not saved: the folder already has %1, whose name differs from %2 only in letter case, and Windows and the game would take the two for one file. Save it under another name, or under that very name to replace it.</translation>
    </message>
    <message>
        <source>Saving a picture of %1 x %2 pixels (%3 MB) to %4...</source>
        <translation>Saving a picture of %1 x %2 pixels (%3 MB) to %4...</translation>
    </message>
    <message>
        <source>Saved a picture of %1 x %2 pixels to %3.</source>
        <translation>Saved a picture of %1 x %2 pixels to %3.</translation>
    </message>
    <message>
        <source>The edit journal cannot be written (%1): edits from now on are not kept against a crash until the next save.</source>
        <translation>The edit journal cannot be written (%1): edits from now on are not kept against a crash until the next save.</translation>
    </message>
    <message numerus="yes">
        <source>Restore %n unsaved edit(s) from %1?</source>
        <translation>
            <numerusform>Restore %n unsaved edit from %1?</numerusform>
            <numerusform>Restore %n unsaved edits from %1?</numerusform>
        </translation>
    </message>
    <message>
        <source>Not every unsaved edit could be restored:</source>
        <translation>Not every unsaved edit could be restored:</translation>
    </message>
    <message numerus="yes">
        <source>%n journal record(s) restored; the edits are not saved yet.</source>
        <translation>
            <numerusform>%n journal record restored; the edits are not saved yet.</numerusform>
            <numerusform>%n journal records restored; the edits are not saved yet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCell</name>
    <message>
        <source>River</source>
        <translation>River</translation>
    </message>
    <message>
        <source>Ford</source>
        <translation>Ford</translation>
    </message>
    <message>
        <source>River source</source>
        <translation>River source</translation>
    </message>
    <message>
        <source>Coast</source>
        <translation>Coast</translation>
    </message>
    <message>
        <source>Volcano</source>
        <translation>Volcano</translation>
    </message>
</context>
<context>
    <name>TCheckPage</name>
    <message>
        <source>All findings</source>
        <translation>All findings</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Errors: %1, warnings: %2, notes: %3</source>
        <translation>Errors: %1, warnings: %2, notes: %3</translation>
    </message>
    <message>
        <source>All rules</source>
        <translation>All rules</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TCliOptions</name>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 needs a value.</translation>
    </message>
    <message>
        <source>%1 wants two whole numbers X,Y from -32768 to 32767, not &quot;%2&quot;.</source>
        <translation>%1 wants two whole numbers X,Y from -32768 to 32767, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--select wants &quot;all&quot; or list items N,M,... (0 and up), not &quot;%1&quot;.</source>
        <translation>--select wants &quot;all&quot; or list items N,M,... (0 and up), not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--place: &quot;%1&quot; is no resource name (one word without commas).</source>
        <translation>--place: &quot;%1&quot; is no resource name (one word without commas).</translation>
    </message>
    <message>
        <source>%1 wants a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>%1 wants a whole number from %2 to %3, not &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>--render: cannot write pictures of the kind &quot;%1&quot; names; use .png, .bmp or .tga.</source>
        <translation>--render: cannot write pictures of the kind &quot;%1&quot; names; use .png, .bmp or .tga.</translation>
    </message>
    <message>
        <source>%1 belongs to an --add-random before it.</source>
        <translation>%1 belongs to an --add-random before it.</translation>
    </message>
    <message>
        <source>--lang wants one of %1, not &quot;%2&quot;.</source>
        <translation>--lang wants one of %1, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--seed wants a whole number from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--seed wants a whole number from 0 to %1, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>unknown argument &quot;%1&quot;.</source>
        <translation>unknown argument &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 takes no value.</source>
        <translation>%1 takes no value.</translation>
    </message>
    <message>
        <source>Usage: caravan-cli [--lang ru|en] [--campaign DIR] [--strat FILE] [steps...] [outputs...]
Try caravan-cli --help for the full list.
</source>
        <translation>Usage: caravan-cli [--lang ru|en] [--campaign DIR] [--strat FILE] [steps...] [outputs...]
Try caravan-cli --help for the full list.
</translation>
    </message>
    <message>
        <source>Usage: caravan-cli [--lang ru|en] [--campaign DIR] [--strat FILE] [steps...] [outputs...]
</source>
        <translation>Usage: caravan-cli [--lang ru|en] [--campaign DIR] [--strat FILE] [steps...] [outputs...]
</translation>
    </message>
    <message>
        <source>Messages, this text and the texts of the region list, the region memo and
the hover line are in the interface language: the Language key of the
Interface section of Options.ini (ru when missing), or --lang for one run:
  --lang ru|en       the language of this run
The strategy lines and the region summary never change with it.
</source>
        <translation>Messages, this text and the texts of the region list, the region memo and
the hover line are in the interface language: the Language key of the
Interface section of Options.ini (ru when missing), or --lang for one run:
  --lang ru|en       the language of this run
The strategy lines and the region summary never change with it.
</translation>
    </message>
    <message>
        <source>Campaign:
  --campaign DIR     a folder holding descr_regions.txt, map_regions.tga,
                     map_features.tga and descr_strat.txt; or a mod&apos;s data/
                     folder (world/maps/base/ and world/maps/campaign/*/);
                     or the folder above data/. Default: this program&apos;s folder.
                     A mod&apos;s descr_sm_resources.txt adds its resource types.
  --strat FILE       read the resource lines from FILE instead of the
                     campaign&apos;s descr_strat.txt
</source>
        <translation>Campaign:
  --campaign DIR     a folder holding descr_regions.txt, map_regions.tga,
                     map_features.tga and descr_strat.txt; or a mod&apos;s data/
                     folder (world/maps/base/ and world/maps/campaign/*/);
                     or the folder above data/. Default: this program&apos;s folder.
                     A mod&apos;s descr_sm_resources.txt adds its resource types.
  --strat FILE       read the resource lines from FILE instead of the
                     campaign&apos;s descr_strat.txt
</translation>
    </message>
    <message>
        <source>  --help             this text
</source>
        <translation>  --help             this text
</translation>
    </message>
    <message>
        <source>The reference files Options.ini, resources.txt and descr_beliefs.txt are read
from the folder of this program; Options.ini is never written. The map starts
at scale 6 with both frame switches on.
</source>
        <translation>The reference files Options.ini, resources.txt and descr_beliefs.txt are read
from the folder of this program; Options.ini is never written. The map starts
at scale 6 with both frame switches on.
</translation>
    </message>
    <message>
        <source>Warnings about faulty resource lines go to stderr.
Exit codes: 0 done; 1 a file could not be read or written, or descr_strat.txt
changed on disk before --write (the message names the file); 2 bad arguments
(--place also refuses a name the catalogue does not know and a cell off the
map); 3 --check found an error.
</source>
        <translation>Warnings about faulty resource lines go to stderr.
Exit codes: 0 done; 1 a file could not be read or written, or descr_strat.txt
changed on disk before --write (the message names the file); 2 bad arguments
(--place also refuses a name the catalogue does not know and a cell off the
map); 3 --check found an error.
</translation>
    </message>
    <message>
        <source>Examples:
  caravan-cli --campaign mymod --print strat &gt; lines.txt
  caravan-cli --campaign mymod --seed 7 --select 3,5 --add-random 4 --unique \
              --print strat --render map.png
  caravan-cli --campaign mymod --erase 12,34 --place 40,41,wine --diff
  caravan-cli --campaign mymod --select all --create-missing --write
  caravan-cli --campaign mymod --check || echo &quot;the map has errors&quot;
</source>
        <translation>Examples:
  caravan-cli --campaign mymod --print strat &gt; lines.txt
  caravan-cli --campaign mymod --seed 7 --select 3,5 --add-random 4 --unique \
              --print strat --render map.png
  caravan-cli --campaign mymod --erase 12,34 --place 40,41,wine --diff
  caravan-cli --campaign mymod --select all --create-missing --write
  caravan-cli --campaign mymod --check || echo &quot;the map has errors&quot;
</translation>
    </message>
    <message>
        <source>--game: the folder &quot;%1&quot; does not exist.</source>
        <translation>--game: the folder &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>--game: &quot;%1&quot; holds no data/descr_sm_resources.txt.</source>
        <translation>--game: &quot;%1&quot; holds no data/descr_sm_resources.txt.</translation>
    </message>
    <message>
        <source>  --game DIR         the game&apos;s folder: a campaign without a type list of its
                     own uses DIR/data/descr_sm_resources.txt, unless a folder
                     above the campaign holds one. Default: the GameFolder key
                     of the Interface section of Options.ini.
</source>
        <translation>  --game DIR         the game&apos;s folder: a campaign without a type list of its
                     own uses DIR/data/descr_sm_resources.txt, unless a folder
                     above the campaign holds one. Default: the GameFolder key
                     of the Interface section of Options.ini.
</translation>
    </message>
    <message>
        <source>  --version          the version of the program
</source>
        <translation>  --version          the version of the program
</translation>
    </message>
    <message>
        <source>--render: &quot;%1&quot; would replace %2, which the campaign or the program reads; save the picture elsewhere.</source>
        <translation>--render: &quot;%1&quot; would replace %2, which the campaign or the program reads; save the picture elsewhere.</translation>
    </message>
    <message>
        <source>Writing descr_strat.txt (the one read, or the --strat FILE):
  --write            write the edits of the steps into the file: lines of
                     erased resources go, new resources come after the last
                     resource line, every other byte stays; the file as read
                     is kept as descr_strat.txt.bak. One line on stderr tells
                     the lines kept, removed and added. With no edit the file
                     is not touched. A file that changed on disk since it was
                     read is not written (exit 1) unless --force is given;
                     the version found on disk then becomes the .bak.
                     Every version a write replaces is also kept in the
                     user&apos;s data folder (caravan/backups, the last 20).
  --force            with --write: overwrite a file that changed on disk
  --diff             print, without writing, a unified diff of what --write
                     would change (nothing when nothing would)
</source>
        <translation>Writing descr_strat.txt (the one read, or the --strat FILE):
  --write            write the edits of the steps into the file: lines of
                     erased resources go, new resources come after the last
                     resource line, every other byte stays; the file as read
                     is kept as descr_strat.txt.bak. One line on stderr tells
                     the lines kept, removed and added. With no edit the file
                     is not touched. A file that changed on disk since it was
                     read is not written (exit 1) unless --force is given;
                     the version found on disk then becomes the .bak.
                     Every version a write replaces is also kept in the
                     user&apos;s data folder (caravan/backups, the last 20).
  --force            with --write: overwrite a file that changed on disk
  --diff             print, without writing, a unified diff of what --write
                     would change (nothing when nothing would)
</translation>
    </message>
    <message>
        <source>%1 wants a quantity from 1 to 99, not &quot;%2&quot;.</source>
        <translation>%1 wants a quantity from 1 to 99, not &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--place wants X,Y,NAME or X,Y,NAME,N, not &quot;%1&quot;.</source>
        <translation>--place wants X,Y,NAME or X,Y,NAME,N, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--quantity wants X,Y,NAME,N, not &quot;%1&quot;.</source>
        <translation>--quantity wants X,Y,NAME,N, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--block wants enabled, disabled or both, not &quot;%1&quot;.</source>
        <translation>--block wants enabled, disabled or both, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Steps for the remastered edition&apos;s descr_strat.txt, which holds the resources
twice, in resource_quantity_enabled (read when the game&apos;s resource quantities
are on) and resource_quantity_disabled (when they are off):
  --block B          the block the later steps and the outputs use: enabled,
                     disabled or both (placements go into each block lacking
                     the resource, erasures empty the cell in both, the
                     outputs show the enabled block). Default: both when the
                     blocks place the same resources, else enabled.
  --place X,Y,NAME,N place with quantity N, 1 to 99 (in the disabled block 1)
  --quantity X,Y,NAME,N  give resource NAME on cell X,Y quantity N, 1 to 99;
                     refused (exit 2) while only the disabled block is used
                     and in a file whose resource lines carry no quantities
</source>
        <translation>Steps for the remastered edition&apos;s descr_strat.txt, which holds the resources
twice, in resource_quantity_enabled (read when the game&apos;s resource quantities
are on) and resource_quantity_disabled (when they are off):
  --block B          the block the later steps and the outputs use: enabled,
                     disabled or both (placements go into each block lacking
                     the resource, erasures empty the cell in both, the
                     outputs show the enabled block). Default: both when the
                     blocks place the same resources, else enabled.
  --place X,Y,NAME,N place with quantity N, 1 to 99 (in the disabled block 1)
  --quantity X,Y,NAME,N  give resource NAME on cell X,Y quantity N, 1 to 99;
                     refused (exit 2) while only the disabled block is used
                     and in a file whose resource lines carry no quantities
</translation>
    </message>
    <message>
        <source>  caravan-cli --campaign remastered --block both --place 40,41,gold,3 \
              --quantity 12,34,iron,2 --diff
</source>
        <translation>  caravan-cli --campaign remastered --block both --place 40,41,gold,3 \
              --quantity 12,34,iron,2 --diff
</translation>
    </message>
    <message>
        <source>  --icons            at 16 pixels a cell and more, draw each resource as its
                     type&apos;s icon over the cell&apos;s colour, as the editor&apos;s
                     &quot;Resource icons&quot; does: the icon the campaign&apos;s type list
                     names (under the folder above the mod&apos;s data/, then the
                     game folder), else images/resources/NAME.tga beside this
                     program, else the square of the type&apos;s colour
</source>
        <translation>  --icons            at 16 pixels a cell and more, draw each resource as its
                     type&apos;s icon over the cell&apos;s colour, as the editor&apos;s
                     &quot;Resource icons&quot; does: the icon the campaign&apos;s type list
                     names (under the folder above the mod&apos;s data/, then the
                     game folder), else images/resources/NAME.tga beside this
                     program, else the square of the type&apos;s colour
</translation>
    </message>
    <message>
        <source>--render: &quot;%1&quot; differs only in letter case from %2, which is already there; Windows and the game would take the two for one file: save the picture under another name.</source>
        <translation>--render: &quot;%1&quot; differs only in letter case from %2, which is already there; Windows and the game would take the two for one file: save the picture under another name.</translation>
    </message>
    <message>
        <source>--region-resource wants REGION,+NAME or REGION,-NAME (NAME one word, not none), not &quot;%1&quot;.</source>
        <translation>--region-resource wants REGION,+NAME or REGION,-NAME (NAME one word, not none), not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Loads a campaign map as the editor does, edits its resources and prints the
texts the editor shows or saves its picture. Of the campaign&apos;s files only
descr_strat.txt and the resource lines of descr_regions.txt are ever
written, and only with --write.
</source>
        <translation>Loads a campaign map as the editor does, edits its resources and prints the
texts the editor shows or saves its picture. Of the campaign&apos;s files only
descr_strat.txt and the resource lines of descr_regions.txt are ever
written, and only with --write.
</translation>
    </message>
    <message>
        <source>Steps for the resource lines of descr_regions.txt (written by --write, shown by
--diff, like the placements):
  --region-resource REGION,+NAME  add NAME to the resource line of REGION
  --region-resource REGION,-NAME  take NAME off it (a line left empty says none)
                     A name already there, or not there, changes nothing; an
                     unknown region, or one whose block lacks the line, exits 2
</source>
        <translation>Steps for the resource lines of descr_regions.txt (written by --write, shown by
--diff, like the placements):
  --region-resource REGION,+NAME  add NAME to the resource line of REGION
  --region-resource REGION,-NAME  take NAME off it (a line left empty says none)
                     A name already there, or not there, changes nothing; an
                     unknown region, or one whose block lacks the line, exits 2
</translation>
    </message>
    <message>
        <source>--print wants strat, regions, list, memo, economy, trade, region-resources, requirements or hover:XX,YY, not &quot;%1&quot;.</source>
        <translation>--print wants strat, regions, list, memo, economy, trade, region-resources, requirements or hover:XX,YY, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Outputs, after every step, in the order given (texts go to stdout as UTF-8
with CR LF line ends; a text that does not end with a line break gets one):
  --print strat      the descr_strat.txt resource lines, grouped by region
  --print regions    the summary of the described regions
  --print list       the region list items, one per line, item 0 first
  --print memo       the region text of the selection, as the list box shows it
  --print hover:XX,YY  the hover line of picture pixel XX,YY (from the top left)
  --print economy    CSV of each described region&apos;s resources, one line per
                     region and shown type: region,type,count,quantity,value
                     (value: quantity x the trade value of the campaign&apos;s
                     descr_sm_resources.txt, empty when it gives none)
  --print trade      CSV of the land trade each described land region earns
                     from each bordering one, as the game pays it:
                     region,neighbour,resources,population,income; it
                     assumes no governor, trade buildings, war, plague or
                     siege; sea trade is not estimated
  --print region-resources  CSV of every name on the regions&apos; resource lines
                     of descr_regions.txt, in the file&apos;s order:
                     region,resource,kind; kind is none, visible (a visible
                     type of the campaign&apos;s type list, or of resources.txt
                     without one), hidden (declared hidden there or on the
                     hidden_resources line of export_descr_buildings.txt)
                     or undeclared
  --print requirements  CSV of the requirements of export_descr_buildings.txt
                     that name resources, in the file&apos;s order:
                     building,level,gates,clause,regions; regions counts the
                     described regions that can meet the clause (its
                     resource terms judged, the other terms unknown)
  --roads N          road level 0 to 3 for --print trade (default 0)
  --without-trade-rights  --print trade as if the owners had no trade rights
  --find NAME        every placed resource of type NAME, one a line,
                     &quot;X,Y REGION QUANTITY&quot;, in the order of the strategy
                     lines; a name no list knows exits with 2
  --render FILE      save the drawn picture; the extension names the format
                     (.png, .bmp, .tga and the others Qt writes); its size
                     goes to stderr first, and a picture over 2048 MB is
                     refused with the largest scale that fits; a file the
                     campaign or the program reads is refused (exit 2)
  --check            check the map for what would break the campaign: one
                     finding a line, &quot;error X,Y Region: text&quot; (&quot;-&quot; for no
                     cell or no region name), errors first, then warnings,
                     then notes; the first word is always error, warning or
                     note, in every language
</source>
        <translation>Outputs, after every step, in the order given (texts go to stdout as UTF-8
with CR LF line ends; a text that does not end with a line break gets one):
  --print strat      the descr_strat.txt resource lines, grouped by region
  --print regions    the summary of the described regions
  --print list       the region list items, one per line, item 0 first
  --print memo       the region text of the selection, as the list box shows it
  --print hover:XX,YY  the hover line of picture pixel XX,YY (from the top left)
  --print economy    CSV of each described region&apos;s resources, one line per
                     region and shown type: region,type,count,quantity,value
                     (value: quantity x the trade value of the campaign&apos;s
                     descr_sm_resources.txt, empty when it gives none)
  --print trade      CSV of the land trade each described land region earns
                     from each bordering one, as the game pays it:
                     region,neighbour,resources,population,income; it
                     assumes no governor, trade buildings, war, plague or
                     siege; sea trade is not estimated
  --print region-resources  CSV of every name on the regions&apos; resource lines
                     of descr_regions.txt, in the file&apos;s order:
                     region,resource,kind; kind is none, visible (a visible
                     type of the campaign&apos;s type list, or of resources.txt
                     without one), hidden (declared hidden there or on the
                     hidden_resources line of export_descr_buildings.txt)
                     or undeclared
  --print requirements  CSV of the requirements of export_descr_buildings.txt
                     that name resources, in the file&apos;s order:
                     building,level,gates,clause,regions; regions counts the
                     described regions that can meet the clause (its
                     resource terms judged, the other terms unknown)
  --roads N          road level 0 to 3 for --print trade (default 0)
  --without-trade-rights  --print trade as if the owners had no trade rights
  --find NAME        every placed resource of type NAME, one a line,
                     &quot;X,Y REGION QUANTITY&quot;, in the order of the strategy
                     lines; a name no list knows exits with 2
  --render FILE      save the drawn picture; the extension names the format
                     (.png, .bmp, .tga and the others Qt writes); its size
                     goes to stderr first, and a picture over 2048 MB is
                     refused with the largest scale that fits; a file the
                     campaign or the program reads is refused (exit 2)
  --check            check the map for what would break the campaign: one
                     finding a line, &quot;error X,Y Region: text&quot; (&quot;-&quot; for no
                     cell or no region name), errors first, then warnings,
                     then notes; the first word is always error, warning or
                     note, in every language
</translation>
    </message>
    <message>
        <source>Steps, run in the order given:
  --select all       select the list item &quot;All regions&quot; (every region)
  --select N,M,...   select these region list items (item 0 is &quot;All regions&quot;;
                     --print list shows the items)
  --place X,Y,NAME   place resource NAME on cell X,Y (columns from the left,
                     rows from the bottom; the name&apos;s letter case does not matter)
  --erase X,Y        remove every resource from cell X,Y
  --create-missing   in the selected regions, place the resources their
                     description names but the map lacks, on free cells
  --add-random N     place N random resources in each selected region
    --unique         ... no name twice, and none the region already has
    --with-silk      ... silk among them (left out otherwise)
  --seed S           seed the random generator here; the first --seed also
                     seeds it before loading, so runs repeat exactly
  --scale S          pixels per cell, 1 to 256 (default 6)
  --no-border        no frames around cells without resources
  --no-res-border    no frames around cells with resources
  --recover          replay the unsaved edits that a window on this campaign
                     kept in its journal and ended without saving: prints
                     each record and what no longer applies; --write then
                     saves them and the journal goes
</source>
        <translation>Steps, run in the order given:
  --select all       select the list item &quot;All regions&quot; (every region)
  --select N,M,...   select these region list items (item 0 is &quot;All regions&quot;;
                     --print list shows the items)
  --place X,Y,NAME   place resource NAME on cell X,Y (columns from the left,
                     rows from the bottom; the name&apos;s letter case does not matter)
  --erase X,Y        remove every resource from cell X,Y
  --create-missing   in the selected regions, place the resources their
                     description names but the map lacks, on free cells
  --add-random N     place N random resources in each selected region
    --unique         ... no name twice, and none the region already has
    --with-silk      ... silk among them (left out otherwise)
  --seed S           seed the random generator here; the first --seed also
                     seeds it before loading, so runs repeat exactly
  --scale S          pixels per cell, 1 to 256 (default 6)
  --no-border        no frames around cells without resources
  --no-res-border    no frames around cells with resources
  --recover          replay the unsaved edits that a window on this campaign
                     kept in its journal and ended without saving: prints
                     each record and what no longer applies; --write then
                     saves them and the journal goes
</translation>
    </message>
</context>
<context>
    <name>TCliSession</name>
    <message>
        <source>--select: the region list has items 0 to %1, not %2.</source>
        <translation>--select: the region list has items 0 to %1, not %2.</translation>
    </message>
    <message>
        <source>caravan-cli: &quot;%1&quot; is a hidden resource name: placed at %2,%3 but not written in the strategy lines.</source>
        <translation>caravan-cli: &quot;%1&quot; is a hidden resource name: placed at %2,%3 but not written in the strategy lines.</translation>
    </message>
    <message>
        <source>caravan-cli: writing a picture of %1 x %2 pixels (%3 MB) to %4</source>
        <translation>caravan-cli: writing a picture of %1 x %2 pixels (%3 MB) to %4</translation>
    </message>
    <message>
        <source>caravan-cli: %1 written: %2 resource lines kept, %3 removed, %4 added.</source>
        <translation>caravan-cli: %1 written: %2 resource lines kept, %3 removed, %4 added.</translation>
    </message>
    <message>
        <source>caravan-cli: %1 not written: nothing changed (%2 resource lines kept, 0 removed, 0 added).</source>
        <translation>caravan-cli: %1 not written: nothing changed (%2 resource lines kept, 0 removed, 0 added).</translation>
    </message>
    <message>
        <source>Give --force to overwrite it (the version on disk is kept as .bak).</source>
        <translation>Give --force to overwrite it (the version on disk is kept as .bak).</translation>
    </message>
    <message>
        <source>--place: cell %1,%2 is off the map, whose columns are 0 to %3 and rows 0 to %4.</source>
        <translation>--place: cell %1,%2 is off the map, whose columns are 0 to %3 and rows 0 to %4.</translation>
    </message>
    <message>
        <source>caravan-cli: not created, the campaign&apos;s type list lacks these types: %1</source>
        <translation>caravan-cli: not created, the campaign&apos;s type list lacks these types: %1</translation>
    </message>
    <message>
        <source>--block: the strategy file has no resource quantity blocks.</source>
        <translation>--block: the strategy file has no resource quantity blocks.</translation>
    </message>
    <message>
        <source>%1: the strategy file&apos;s resource lines carry no quantities.</source>
        <translation>%1: the strategy file&apos;s resource lines carry no quantities.</translation>
    </message>
    <message>
        <source>%1: quantities are not changed while only the block resource_quantity_disabled is used (--block).</source>
        <translation>%1: quantities are not changed while only the block resource_quantity_disabled is used (--block).</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no resource name of resources.txt or of the campaign&apos;s descr_sm_resources.txt.</source>
        <translation>%1: &quot;%2&quot; is no resource name of resources.txt or of the campaign&apos;s descr_sm_resources.txt.</translation>
    </message>
    <message>
        <source>--quantity: cell %1,%2 holds no &quot;%3&quot; in the block used.</source>
        <translation>--quantity: cell %1,%2 holds no &quot;%3&quot; in the block used.</translation>
    </message>
    <message>
        <source>--find: &quot;%1&quot; is no resource name of resources.txt or of the campaign&apos;s descr_sm_resources.txt.</source>
        <translation>--find: &quot;%1&quot; is no resource name of resources.txt or of the campaign&apos;s descr_sm_resources.txt.</translation>
    </message>
    <message>
        <source>caravan-cli: warning: the campaign&apos;s type list (descr_sm_resources.txt) does not list &quot;%1&quot;: placed at %2,%3, but the game stops at start on a resource line of a type it does not know.</source>
        <translation>caravan-cli: warning: the campaign&apos;s type list (descr_sm_resources.txt) does not list &quot;%1&quot;: placed at %2,%3, but the game stops at start on a resource line of a type it does not know.</translation>
    </message>
    <message>
        <source>--region-resource: descr_regions.txt describes no region &quot;%1&quot;.</source>
        <translation>--region-resource: descr_regions.txt describes no region &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>caravan-cli: %1 written: %n resource line(s) changed.</source>
        <translation>
            <numerusform>caravan-cli: %1 written: %n resource line changed.</numerusform>
            <numerusform>caravan-cli: %1 written: %n resource lines changed.</numerusform>
        </translation>
    </message>
    <message>
        <source>caravan-cli: no journal of unsaved edits is kept for this campaign.</source>
        <translation>caravan-cli: no journal of unsaved edits is kept for this campaign.</translation>
    </message>
    <message numerus="yes">
        <source>Journal %1, begun %2: %n edit(s) in effect.</source>
        <translation>
            <numerusform>Journal %1, begun %2: %n edit in effect.</numerusform>
            <numerusform>Journal %1, begun %2: %n edits in effect.</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
</context>
<context>
    <name>TColorBox</name>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Teal</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>MoneyGreen</source>
        <translation>MoneyGreen</translation>
    </message>
    <message>
        <source>SkyBlue</source>
        <translation>SkyBlue</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Cream</translation>
    </message>
    <message>
        <source>MedGray</source>
        <translation>MedGray</translation>
    </message>
    <message>
        <source>ScrollBar</source>
        <translation>ScrollBar</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>ActiveCaption</source>
        <translation>ActiveCaption</translation>
    </message>
    <message>
        <source>InactiveCaption</source>
        <translation>InactiveCaption</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>WindowFrame</source>
        <translation>WindowFrame</translation>
    </message>
    <message>
        <source>MenuText</source>
        <translation>MenuText</translation>
    </message>
    <message>
        <source>WindowText</source>
        <translation>WindowText</translation>
    </message>
    <message>
        <source>CaptionText</source>
        <translation>CaptionText</translation>
    </message>
    <message>
        <source>ActiveBorder</source>
        <translation>ActiveBorder</translation>
    </message>
    <message>
        <source>InactiveBorder</source>
        <translation>InactiveBorder</translation>
    </message>
    <message>
        <source>AppWorkSpace</source>
        <translation>AppWorkSpace</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>HighlightText</source>
        <translation>HighlightText</translation>
    </message>
    <message>
        <source>BtnFace</source>
        <translation>BtnFace</translation>
    </message>
    <message>
        <source>BtnShadow</source>
        <translation>BtnShadow</translation>
    </message>
    <message>
        <source>GrayText</source>
        <translation>GrayText</translation>
    </message>
    <message>
        <source>BtnText</source>
        <translation>BtnText</translation>
    </message>
    <message>
        <source>InactiveCaptionText</source>
        <translation>InactiveCaptionText</translation>
    </message>
    <message>
        <source>BtnHighlight</source>
        <translation>BtnHighlight</translation>
    </message>
    <message>
        <source>3DDkShadow</source>
        <translation>3DDkShadow</translation>
    </message>
    <message>
        <source>3DLight</source>
        <translation>3DLight</translation>
    </message>
    <message>
        <source>InfoText</source>
        <translation>InfoText</translation>
    </message>
    <message>
        <source>InfoBk</source>
        <translation>InfoBk</translation>
    </message>
    <message>
        <source>HotLight</source>
        <translation>HotLight</translation>
    </message>
    <message>
        <source>GradientActiveCaption</source>
        <translation>GradientActiveCaption</translation>
    </message>
    <message>
        <source>GradientInactiveCaption</source>
        <translation>GradientInactiveCaption</translation>
    </message>
    <message>
        <source>MenuHighlight</source>
        <translation>MenuHighlight</translation>
    </message>
    <message>
        <source>MenuBar</source>
        <translation>MenuBar</translation>
    </message>
</context>
<context>
    <name>TEconomyPage</name>
    <message>
        <source>The table was not saved: %1 would replace %2, which the campaign or the program reads.</source>
        <translation>The table was not saved: %1 would replace %2, which the campaign or the program reads.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Saved to %1.</translation>
    </message>
    <message>
        <source>Filter by region, settlement or resource</source>
        <translation>Filter by region, settlement or resource</translation>
    </message>
    <message>
        <source>Save CSV...</source>
        <translation>Save CSV...</translation>
    </message>
    <message>
        <source>Totals per type</source>
        <translation>Totals per type</translation>
    </message>
    <message>
        <source>The table was not saved: the folder already has %1, whose name differs from %2 only in letter case, and Windows would take the two for one file. Save it under another name, or under that very name to replace it.</source>
        <translation>The table was not saved: the folder already has %1, whose name differs from %2 only in letter case, and Windows would take the two for one file. Save it under another name, or under that very name to replace it.</translation>
    </message>
    <message>
        <source>Choose a region in the table to see what each neighbour pays it.</source>
        <translation>Choose a region in the table to see what each neighbour pays it.</translation>
    </message>
    <message>
        <source>Roads:</source>
        <translation>Roads:</translation>
    </message>
    <message>
        <source>trade rights</source>
        <translation>trade rights</translation>
    </message>
    <message>
        <source>Where one more pays most:</source>
        <translation>Where one more pays most:</translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Open campaign folder...</source>
        <translation>Open campaign folder...</translation>
    </message>
    <message>
        <source>Game folder...</source>
        <translation>Game folder...</translation>
    </message>
    <message>
        <source>The game&apos;s folder: a campaign without a type list of its own uses the game&apos;s data/descr_sm_resources.txt</source>
        <translation>The game&apos;s folder: a campaign without a type list of its own uses the game&apos;s data/descr_sm_resources.txt</translation>
    </message>
    <message>
        <source>Open region picture...</source>
        <translation>Open region picture...</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Save picture...</translation>
    </message>
    <message>
        <source>Save resources</source>
        <translation>Save resources</translation>
    </message>
    <message>
        <source>Backups...</source>
        <translation>Backups...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Go to cell...</source>
        <translation>Go to cell...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>The whole campaign small in a corner of the map; a click there shows that place</source>
        <translation>The whole campaign small in a corner of the map; a click there shows that place</translation>
    </message>
    <message>
        <source>Regions having...</source>
        <translation>Regions having...</translation>
    </message>
    <message>
        <source>Tints the regions whose resource line in descr_regions.txt holds a name</source>
        <translation>Tints the regions whose resource line in descr_regions.txt holds a name</translation>
    </message>
    <message>
        <source>Resource icons</source>
        <translation>Resource icons</translation>
    </message>
    <message>
        <source>At 16 pixels a cell and more, each resource is drawn as its type&apos;s icon</source>
        <translation>At 16 pixels a cell and more, each resource is drawn as its type&apos;s icon</translation>
    </message>
    <message>
        <source>Show all of the chosen type</source>
        <translation>Show all of the chosen type</translation>
    </message>
    <message>
        <source>Next found</source>
        <translation>Next found</translation>
    </message>
    <message>
        <source>Previous found</source>
        <translation>Previous found</translation>
    </message>
    <message>
        <source>Hide the found marks</source>
        <translation>Hide the found marks</translation>
    </message>
    <message>
        <source>With quantities</source>
        <translation>With quantities</translation>
    </message>
    <message>
        <source>The block resource_quantity_enabled, read when the game&apos;s resource quantities are on</source>
        <translation>The block resource_quantity_enabled, read when the game&apos;s resource quantities are on</translation>
    </message>
    <message>
        <source>Without quantities</source>
        <translation>Without quantities</translation>
    </message>
    <message>
        <source>The block resource_quantity_disabled, read when they are off</source>
        <translation>The block resource_quantity_disabled, read when they are off</translation>
    </message>
    <message>
        <source>Both blocks</source>
        <translation>Both blocks</translation>
    </message>
    <message>
        <source>The map shows the block with quantities; edits go into both blocks</source>
        <translation>The map shows the block with quantities; edits go into both blocks</translation>
    </message>
    <message>
        <source>Quantity up</source>
        <translation>Quantity up</translation>
    </message>
    <message>
        <source>Quantity down</source>
        <translation>Quantity down</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>About Caravan...</source>
        <translation>About Caravan...</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Block: %1</source>
        <translation>Block: %1</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Resources</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Economy</translation>
    </message>
    <message>
        <source>Unsaved edits</source>
        <translation>Unsaved edits</translation>
    </message>
    <message>
        <source>The resources have edits not saved into descr_strat.txt. Save them before closing?</source>
        <translation>The resources have edits not saved into descr_strat.txt. Save them before closing?</translation>
    </message>
    <message>
        <source>Requirements</source>
        <translation>Requirements</translation>
    </message>
</context>
<context>
    <name>TMap</name>
    <message>
        <source>All regions</source>
        <translation>All regions</translation>
    </message>
    <message>
        <source>Region %1</source>
        <translation>Region %1</translation>
    </message>
    <message>
        <source>;Pixels %1, Cities %2, Ports %3</source>
        <translation>;Pixels %1, Cities %2, Ports %3</translation>
    </message>
    <message>
        <source>;RegionNamedCount=%1 SeaCount%2</source>
        <translation>;RegionNamedCount=%1 SeaCount%2</translation>
    </message>
    <message>
        <source>;RegionSelectedCount=%1</source>
        <translation>;RegionSelectedCount=%1</translation>
    </message>
</context>
<context>
    <name>TMapTint</name>
    <message>
        <source>Land trade from 0 to %1:</source>
        <translation>Land trade from 0 to %1:</translation>
    </message>
    <message>
        <source>Regions having %1: %2</source>
        <translation>Regions having %1: %2</translation>
    </message>
    <message>
        <source>Land trade tint</source>
        <translation>Land trade tint</translation>
    </message>
    <message>
        <source>Each described land region tinted by the land trade it earns, pale for little, dark red for the most</source>
        <translation>Each described land region tinted by the land trade it earns, pale for little, dark red for the most</translation>
    </message>
    <message>
        <source>Regions able to meet %1 (%2, %3): %4</source>
        <translation>Regions able to meet %1 (%2, %3): %4</translation>
    </message>
</context>
<context>
    <name>TMapView</name>
    <message>
        <source>&quot;%1&quot; names no cell: type X,Y, for example 12,34.</source>
        <translation>&quot;%1&quot; names no cell: type X,Y, for example 12,34.</translation>
    </message>
    <message>
        <source>The map has no cell %1: it is %2 x %3 cells.</source>
        <translation>The map has no cell %1: it is %2 x %3 cells.</translation>
    </message>
</context>
<context>
    <name>TOptionsBar</name>
    <message>
        <source>Open...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Resources...</source>
        <translation>Resources...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>The quantity of new resources in a strategy file whose lines carry one; over a cell + and - change it, a double click edits it</source>
        <translation>The quantity of new resources in a strategy file whose lines carry one; over a cell + and - change it, a double click edits it</translation>
    </message>
    <message>
        <source>Frame colour</source>
        <translation>Frame colour</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>frame</translation>
    </message>
    <message>
        <source>Resource colour</source>
        <translation>Resource colour</translation>
    </message>
    <message>
        <source>Cursor colour</source>
        <translation>Cursor colour</translation>
    </message>
    <message>
        <source>Selection colour</source>
        <translation>Selection colour</translation>
    </message>
</context>
<context>
    <name>TPaletteBox</name>
    <message>
        <source>select</source>
        <translation>select</translation>
    </message>
    <message>
        <source>eraser</source>
        <translation>eraser</translation>
    </message>
    <message>
        <source>brush</source>
        <translation>brush</translation>
    </message>
    <message>
        <source>sea</source>
        <translation>sea</translation>
    </message>
    <message>
        <source>city</source>
        <translation>city</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>Left or right click: empty the cell.</source>
        <translation>Left or right click: empty the cell.</translation>
    </message>
    <message>
        <source>Left click: place %1; right click: empty the cell.</source>
        <translation>Left click: place %1; right click: empty the cell.</translation>
    </message>
    <message>
        <source>Left click: select the cell; right click: empty it.</source>
        <translation>Left click: select the cell; right click: empty it.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Hide the found marks</source>
        <translation>Hide the found marks</translation>
    </message>
    <message>
        <source>Mark every placed resource of the chosen type on the map; F3 and Shift+F3 step through them</source>
        <translation>Mark every placed resource of the chosen type on the map; F3 and Shift+F3 step through them</translation>
    </message>
    <message>
        <source>only the campaign&apos;s types</source>
        <translation>only the campaign&apos;s types</translation>
    </message>
    <message>
        <source>Show in the palette only the types the campaign lists in descr_sm_resources.txt</source>
        <translation>Show in the palette only the types the campaign lists in descr_sm_resources.txt</translation>
    </message>
</context>
<context>
    <name>TRegionResourcesBox</name>
    <message>
        <source>visible</source>
        <translation>visible</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>hidden</translation>
    </message>
    <message>
        <source>not declared</source>
        <translation>not declared</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Neither the type list nor the hidden_resources line of export_descr_buildings.txt declares it: the game may crash at start.</source>
        <translation>Neither the type list nor the hidden_resources line of export_descr_buildings.txt declares it: the game may crash at start.</translation>
    </message>
    <message>
        <source>Select regions in the list to see their resource lines.</source>
        <translation>Select regions in the list to see their resource lines.</translation>
    </message>
    <message>
        <source>The selected regions have no block in descr_regions.txt.</source>
        <translation>The selected regions have no block in descr_regions.txt.</translation>
    </message>
    <message>
        <source>The selected regions&apos; blocks have no resource line: the line after the colour is the triumph value.</source>
        <translation>The selected regions&apos; blocks have no resource line: the line after the colour is the triumph value.</translation>
    </message>
    <message>
        <source>The resource lines of the selected regions say none.</source>
        <translation>The resource lines of the selected regions say none.</translation>
    </message>
    <message>
        <source>No line changed: the selected regions&apos; lines are so already.</source>
        <translation>No line changed: the selected regions&apos; lines are so already.</translation>
    </message>
    <message>
        <source>Region resources</source>
        <translation>Region resources</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Selected regions</source>
        <translation>Selected regions</translation>
    </message>
    <message>
        <source>A resource name</source>
        <translation>A resource name</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Adds the name to the resource lines of the selected regions</source>
        <translation>Adds the name to the resource lines of the selected regions</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Takes the name picked above off the selected regions&apos; lines</source>
        <translation>Takes the name picked above off the selected regions&apos; lines</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Puts the name typed in the place of the name picked above</source>
        <translation>Puts the name typed in the place of the name picked above</translation>
    </message>
    <message>
        <source>Tint the regions having:</source>
        <translation>Tint the regions having:</translation>
    </message>
    <message>
        <source>the level</source>
        <translation>the level</translation>
    </message>
    <message>
        <source>closes %1</source>
        <translation>closes %1</translation>
    </message>
    <message>
        <source>Unlocks</source>
        <translation>Unlocks</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Regions able</source>
        <translation>Regions able</translation>
    </message>
    <message>
        <source>How many described regions can meet the requirement: its resource terms hold there, and its other terms (factions, events, buildings) may</source>
        <translation>How many described regions can meet the requirement: its resource terms hold there, and its other terms (factions, events, buildings) may</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %2, level %3: %n region(s)</source>
        <translation>
            <numerusform>%1 — %2, level %3: %n region</numerusform>
            <numerusform>%1 — %2, level %3: %n regions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removing &quot;%1&quot; leaves %n requirement(s) of export_descr_buildings.txt unmet in regions that meet them now. Remove it?</source>
        <translation>
            <numerusform>Removing &quot;%1&quot; leaves %n requirement of export_descr_buildings.txt unmet in regions that meet it now. Remove it?</numerusform>
            <numerusform>Removing &quot;%1&quot; leaves %n requirements of export_descr_buildings.txt unmet in regions that meet them now. Remove it?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replacing &quot;%1&quot; with &quot;%2&quot; leaves %n requirement(s) of export_descr_buildings.txt unmet in regions that meet them now. Replace it?</source>
        <translation>
            <numerusform>Replacing &quot;%1&quot; with &quot;%2&quot; leaves %n requirement of export_descr_buildings.txt unmet in regions that meet it now. Replace it?</numerusform>
            <numerusform>Replacing &quot;%1&quot; with &quot;%2&quot; leaves %n requirements of export_descr_buildings.txt unmet in regions that meet them now. Replace it?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TRegionsPage</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>resources</source>
        <translation>resources</translation>
    </message>
    <message>
        <source>unique</source>
        <translation>unique</translation>
    </message>
    <message>
        <source>except silk</source>
        <translation>except silk</translation>
    </message>
    <message>
        <source>Create the resources missing from the map</source>
        <translation>Create the resources missing from the map</translation>
    </message>
    <message>
        <source>Filter regions</source>
        <translation>Filter regions</translation>
    </message>
    <message>
        <source>Not created, the campaign&apos;s type list lacks these types: %1</source>
        <translation>Not created, the campaign&apos;s type list lacks these types: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n resource(s) placed.</source>
        <translation>
            <numerusform>%n resource placed.</numerusform>
            <numerusform>%n resources placed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected row(s) left out: the sea and colours that descr_regions.txt does not describe get no resources.</source>
        <translation>
            <numerusform>%n selected row left out: the sea and colours that descr_regions.txt does not describe get no resources.</numerusform>
            <numerusform>%n selected rows left out: the sea and colours that descr_regions.txt does not describe get no resources.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TRequirementsPage</name>
    <message>
        <source>The campaign has no export_descr_buildings.txt beside it, in the mod&apos;s data folder or in the game folder.</source>
        <translation>The campaign has no export_descr_buildings.txt beside it, in the mod&apos;s data folder or in the game folder.</translation>
    </message>
    <message>
        <source>%1 requirement(s) of %2 name resources; %3 shown.</source>
        <translation>%1 requirement(s) of %2 name resources; %3 shown.</translation>
    </message>
    <message>
        <source>Only those no region can meet</source>
        <translation>Only those no region can meet</translation>
    </message>
</context>
<context>
    <name>TRequirementsTableModel</name>
    <message>
        <source>Building</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Gates</source>
        <translation>Gates</translation>
    </message>
    <message>
        <source>Requires</source>
        <translation>Requires</translation>
    </message>
    <message>
        <source>Regions able</source>
        <translation>Regions able</translation>
    </message>
</context>
<context>
    <name>TResourceTool</name>
    <message>
        <source>Quantities are changed in a strategy file whose lines carry them, while the block with quantities is shown.</source>
        <translation>Quantities are changed in a strategy file whose lines carry them, while the block with quantities is shown.</translation>
    </message>
    <message>
        <source>Quantity of %1 on cell %2:</source>
        <translation>Quantity of %1 on cell %2:</translation>
    </message>
    <message>
        <source>%1 stands on this cell already.</source>
        <translation>%1 stands on this cell already.</translation>
    </message>
    <message>
        <source>No region here: nothing placed.</source>
        <translation>No region here: nothing placed.</translation>
    </message>
    <message>
        <source>%1 is a hidden type: it stays on the map but is not written into descr_strat.txt.</source>
        <translation>%1 is a hidden type: it stays on the map but is not written into descr_strat.txt.</translation>
    </message>
    <message>
        <source>%1 placed on a sea cell: the game wants resources on land.</source>
        <translation>%1 placed on a sea cell: the game wants resources on land.</translation>
    </message>
    <message numerus="yes">
        <source>%1 placed on a cell with %n other resource(s): the map shows only the last.</source>
        <translation>
            <numerusform>%1 placed on a cell with %n other resource: the map shows only the last.</numerusform>
            <numerusform>%1 placed on a cell with %n other resources: the map shows only the last.</numerusform>
        </translation>
    </message>
    <message>
        <source>The campaign&apos;s type list (descr_sm_resources.txt) does not list %1. The game stops at start on a resource line of a type it does not know. Place %1 anyway?</source>
        <translation>The campaign&apos;s type list (descr_sm_resources.txt) does not list %1. The game stops at start on a resource line of a type it does not know. Place %1 anyway?</translation>
    </message>
    <message>
        <source>%1 not placed: the campaign&apos;s type list lacks it.</source>
        <translation>%1 not placed: the campaign&apos;s type list lacks it.</translation>
    </message>
</context>
<context>
    <name>TStratReport</name>
    <message>
        <source>Number error in file &quot;%1&quot; at line %2:</source>
        <translation>Number error in file &quot;%1&quot; at line %2:</translation>
    </message>
    <message>
        <source>Format error in file &quot;%1&quot; at line %2:</source>
        <translation>Format error in file &quot;%1&quot; at line %2:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid whole number.</source>
        <translation>&quot;%1&quot; is not a valid whole number.</translation>
    </message>
</context>
<context>
    <name>TTextsWindow</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TTypeFinder</name>
    <message>
        <source>Choose a resource type in the palette first.</source>
        <translation>Choose a resource type in the palette first.</translation>
    </message>
    <message>
        <source>%1: none placed on the map.</source>
        <translation>%1: none placed on the map.</translation>
    </message>
    <message>
        <source>%1: %2 placed on the map, marked; F3 and Shift+F3 step through them.</source>
        <translation>%1: %2 placed on the map, marked; F3 and Shift+F3 step through them.</translation>
    </message>
    <message>
        <source>Nothing to step through: choose a type in the palette and &quot;Show all&quot; first.</source>
        <translation>Nothing to step through: choose a type in the palette and &quot;Show all&quot; first.</translation>
    </message>
    <message>
        <source>%1: %2 of %3, cell %4.</source>
        <translation>%1: %2 of %3, cell %4.</translation>
    </message>
</context>
<context>
    <name>Trade</name>
    <message>
        <source>%1 borders no described land region: it earns no land trade.</source>
        <translation>%1 borders no described land region: it earns no land trade.</translation>
    </message>
    <message>
        <source>%1 earns %2 in land trade:</source>
        <translation>%1 earns %2 in land trade:</translation>
    </message>
    <message>
        <source>from %1: %2 (goods %3: %4; population %5)</source>
        <translation>from %1: %2 (goods %3: %4; population %5)</translation>
    </message>
    <message>
        <source>none it lacks</source>
        <translation>none it lacks</translation>
    </message>
    <message>
        <source>Land trade as the game pays it, with roads of level %1 and trade rights between all owners, no governor, no trade buildings, no war, plague or siege.</source>
        <translation>Land trade as the game pays it, with roads of level %1 and trade rights between all owners, no governor, no trade buildings, no war, plague or siege.</translation>
    </message>
    <message>
        <source>Land trade as the game pays it, with roads of level %1 and no trade rights between the owners, no governor, no trade buildings, no war, plague or siege.</source>
        <translation>Land trade as the game pays it, with roads of level %1 and no trade rights between the owners, no governor, no trade buildings, no war, plague or siege.</translation>
    </message>
    <message>
        <source>Sea trade is not estimated: it depends on fleets and the distances between ports, which the campaign&apos;s files do not hold.</source>
        <translation>Sea trade is not estimated: it depends on fleets and the distances between ports, which the campaign&apos;s files do not hold.</translation>
    </message>
    <message>
        <source>Placing %1 here changes no land trade.</source>
        <translation>Placing %1 here changes no land trade.</translation>
    </message>
    <message>
        <source>Placing %1 here: %2; net %3</source>
        <translation>Placing %1 here: %2; net %3</translation>
    </message>
</context>
<context>
    <name>caravan</name>
    <message>
        <source>--lang wants one of %1, not &quot;%2&quot;.</source>
        <translation>--lang wants one of %1, not &quot;%2&quot;.</translation>
    </message>
</context>
</TS>
