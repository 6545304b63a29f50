<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Все рисунки</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Сохранить рисунок</translation>
    </message>
    <message>
        <source>Open picture</source>
        <translation>Открыть рисунок</translation>
    </message>
    <message>
        <source>Unsaved edits</source>
        <translation>Несохранённые правки</translation>
    </message>
    <message>
        <source>File changed on disk</source>
        <translation>Файл изменён на диске</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Open campaign folder</source>
        <translation>Открыть папку кампании</translation>
    </message>
    <message>
        <source>Skip the rest of this file&apos;s warnings</source>
        <translation>Пропустить остальные предупреждения этого файла</translation>
    </message>
    <message>
        <source>Go to cell</source>
        <translation>Перейти к клетке</translation>
    </message>
    <message>
        <source>Cell (X,Y):</source>
        <translation>Клетка (X,Y):</translation>
    </message>
    <message>
        <source>Game folder</source>
        <translation>Папка игры</translation>
    </message>
    <message>
        <source>Read it again and make the edits on it</source>
        <translation>Прочитать заново и внести правки в него</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Сохранить CSV</translation>
    </message>
    <message>
        <source>Comma-separated values</source>
        <translation>Значения через запятую</translation>
    </message>
    <message>
        <source>Restore a version</source>
        <translation>Восстановление версии</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Type not in the campaign&apos;s list</source>
        <translation>Типа нет в списке кампании</translation>
    </message>
    <message>
        <source>Requirements no longer met</source>
        <translation>Требования больше не выполняются</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отбросить</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
</context>
<context>
    <name>Economy</name>
    <message>
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message>
        <source>Settlement</source>
        <translation>Поселение</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ресурсы</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Число</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Trade value</source>
        <translation>Торговая ценность</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Own goods value</source>
        <translation>Ценность своих товаров</translation>
    </message>
    <message>
        <source>Land trade</source>
        <translation>Сухопутная торговля</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Place %1</source>
        <translation>Поставить %1</translation>
    </message>
    <message>
        <source>Erase cell %1,%2</source>
        <translation>Очистить клетку %1,%2</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Create missing resources</source>
        <translation>Создать отсутствующие на карте ресурсы</translation>
    </message>
    <message>
        <source>Unsaved edits made again</source>
        <translation>Несохранённые правки внесены заново</translation>
    </message>
    <message>
        <source>Quantity %1 at %2,%3</source>
        <translation>Количество %1 на %2,%3</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 и ещё %2</translation>
    </message>
    <message>
        <source>Add %1 to the resource lines of %2</source>
        <translation>Добавить %1 в строки ресурсов: %2</translation>
    </message>
    <message>
        <source>Remove %1 from the resource lines of %2</source>
        <translation>Убрать %1 из строк ресурсов: %2</translation>
    </message>
    <message>
        <source>Replace %1 with %2 in the resource lines of %3</source>
        <translation>Заменить %1 на %2 в строках ресурсов: %3</translation>
    </message>
    <message>
        <source>Unsaved edits of resource lines made again</source>
        <translation>Несохранённые правки строк ресурсов внесены заново</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2.</source>
        <translation>Не удалось открыть файл «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2.</source>
        <translation>Не удалось прочитать файл «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: %2.</source>
        <translation>Не удалось записать файл «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot make the backup folder &quot;%1&quot;.</source>
        <translation>Не удалось создать папку резервных копий «%1».</translation>
    </message>
    <message>
        <source>No descr_strat.txt was read for this map: there is nothing to write into.</source>
        <translation>Для этой карты не был прочитан descr_strat.txt: записывать не во что.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot; into &quot;%2&quot;: its code page has no letters for that name.</source>
        <translation>Нельзя записать «%1» в «%2»: в кодировке файла нет букв для этого имени.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed on disk since it was read; nothing was written.</source>
        <translation>«%1» изменился на диске после чтения; ничего не записано.</translation>
    </message>
    <message>
        <source>No descr_strat.txt was read for this map: there is nothing to read again.</source>
        <translation>Для этой карты не был прочитан descr_strat.txt: перечитывать нечего.</translation>
    </message>
    <message>
        <source>Cannot open picture &quot;%1&quot;: %2.</source>
        <translation>Не удалось открыть рисунок «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot write picture &quot;%1&quot;: %2.</source>
        <translation>Не удалось записать рисунок «%1»: %2.</translation>
    </message>
    <message>
        <source>the disk is full or the system is out of resources</source>
        <translation>диск заполнен или системе не хватает ресурсов</translation>
    </message>
    <message>
        <source>the disk did not take the data (full, removed or failing)</source>
        <translation>диск не принял данные (заполнен, извлечён или неисправен)</translation>
    </message>
    <message>
        <source>the disk did not give the data (removed or failing)</source>
        <translation>диск не выдал данные (извлечён или неисправен)</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place (the old one may be open in another program)</source>
        <translation>новый файл не смог встать на место старого (старый, возможно, открыт в другой программе)</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>такой папки нет</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>no right to write into the folder</source>
        <translation>нет права записи в папку</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>no right to use the file, or another program holds it</source>
        <translation>нет права на этот файл, или его держит другая программа</translation>
    </message>
    <message>
        <source>Campaign folder &quot;%1&quot; does not exist.</source>
        <translation>Папки кампании «%1» нет.</translation>
    </message>
    <message>
        <source>No %1 under &quot;%2&quot;.</source>
        <translation>В «%2» нет %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no campaign: neither %2 nor a mod&apos;s data/world/maps/base/%2.</source>
        <translation>В «%1» нет кампании: нет ни %2, ни data/world/maps/base/%2 мода.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; differ only in letter case, and the game would take either: keep one of them.</source>
        <translation>«%1» и «%2» различаются только регистром букв, и игра может взять любой из них: оставьте один.</translation>
    </message>
    <message>
        <source>The picture would be %1 x %2 pixels (%3 MB), more than 2048 MB; scale %4 or less fits.</source>
        <translation>Рисунок вышел бы размером %1 x %2 точек (%3 МБ), больше 2048 МБ; поместится масштаб %4 или меньше.</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>Не хватает памяти для рисунка размером %1 x %2 точек.</translation>
    </message>
    <message>
        <source>Picture &quot;%1&quot; is %2 x %3 pixels; a map can be at most %4 x %4 cells.</source>
        <translation>Рисунок «%1» размером %2 x %3 точек; карта может быть не больше %4 x %4 клеток.</translation>
    </message>
    <message>
        <source>Picture &quot;%1&quot; is truncated: %2 bytes.</source>
        <translation>Рисунок «%1» обрезан: в нём всего байт: %2.</translation>
    </message>
    <message>
        <source>Picture &quot;%1&quot; is truncated: %2 x %3 pixels need more than its %4 bytes.</source>
        <translation>Рисунок «%1» обрезан: для %2 x %3 точек нужно больше байт, чем в нём есть (%4).</translation>
    </message>
    <message>
        <source>Cannot decode picture &quot;%1&quot;: %2</source>
        <translation>Не удалось разобрать рисунок «%1»: %2</translation>
    </message>
    <message>
        <source>The blocks of %1 in descr_regions.txt have no resource line (the line after the colour is the triumph value), so their resources are not edited; add the line in a text editor first.</source>
        <translation>У блоков %1 в descr_regions.txt нет строки ресурсов (после строки цвета идёт значение триумфа), поэтому их ресурсы не правятся; сначала добавьте строку в текстовом редакторе.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was put back as it was before this save.</source>
        <translation>«%1» возвращён в тот вид, что был до этого сохранения.</translation>
    </message>
    <message>
        <source>Its version before this save is kept as &quot;%1&quot;.</source>
        <translation>Его версия до этого сохранения хранится как «%1».</translation>
    </message>
    <message>
        <source>Cannot write the edit journal &quot;%1&quot;: %2</source>
        <translation>Не удалось записать журнал правок «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>&quot;%1&quot; is no record this version knows</source>
        <translation>«%1» — не запись, известная этой версии</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the campaign has no such region now</source>
        <translation>такого региона в кампании больше нет</translation>
    </message>
    <message>
        <source>its block has no resource line now</source>
        <translation>в его блоке больше нет строки ресурсов</translation>
    </message>
    <message>
        <source>the campaign does not know the type</source>
        <translation>кампания не знает этот тип</translation>
    </message>
    <message>
        <source>the file no longer places it</source>
        <translation>файл его больше не ставит</translation>
    </message>
    <message>
        <source>it is there already or cannot stand there</source>
        <translation>он там уже есть или не может там стоять</translation>
    </message>
    <message>
        <source>the record was cut short (the program ended while writing it)</source>
        <translation>запись оборвана (программа завершилась, пока её писала)</translation>
    </message>
    <message>
        <source>a field holds a backslash that starts no known pair</source>
        <translation>в поле обратная косая черта, за которой не идёт известный знак</translation>
    </message>
    <message>
        <source>this is not an edit journal</source>
        <translation>это не журнал правок</translation>
    </message>
    <message>
        <source>the journal was written by a newer version (format %1; this version reads %2)</source>
        <translation>журнал записан более новой версией (формат %1; эта версия читает %2)</translation>
    </message>
    <message>
        <source>a file line without its size</source>
        <translation>строка файла без размера</translation>
    </message>
    <message>
        <source>the journal names step %1 of %2 recorded</source>
        <translation>журнал называет шаг %1 из %2 записанных</translation>
    </message>
    <message>
        <source>the campaign does not know the type %1</source>
        <translation>кампания не знает тип %1</translation>
    </message>
    <message>
        <source>the campaign&apos;s type list no longer lists %1</source>
        <translation>в списке типов кампании больше нет %1</translation>
    </message>
    <message>
        <source>cell %1 is off the map</source>
        <translation>клетка %1 вне карты</translation>
    </message>
    <message>
        <source>%1 stands on cell %2 already</source>
        <translation>%1 уже стоит на клетке %2</translation>
    </message>
    <message>
        <source>cell %1 holds no resource to erase</source>
        <translation>на клетке %1 нет ресурса, который можно убрать</translation>
    </message>
    <message>
        <source>cell %1 holds no %2 whose quantity could change</source>
        <translation>на клетке %1 нет %2, количество которого можно изменить</translation>
    </message>
    <message>
        <source>nothing it placed could be placed again</source>
        <translation>ничего из поставленного не удалось поставить снова</translation>
    </message>
    <message>
        <source>region %1 no longer exists</source>
        <translation>региона %1 больше нет</translation>
    </message>
    <message>
        <source>the block of %1 has no resource line now</source>
        <translation>в блоке %1 больше нет строки ресурсов</translation>
    </message>
    <message>
        <source>the resource lines hold that edit already</source>
        <translation>строки ресурсов уже содержат эту правку</translation>
    </message>
    <message>
        <source>%1 changed since the journal began.</source>
        <translation>%1 изменился с начала журнала.</translation>
    </message>
    <message>
        <source>Line %1 no longer applies: %2.</source>
        <translation>Строка %1 больше не применима: %2.</translation>
    </message>
    <message>
        <source>Line %1 was not replayed, nor anything after it: %2.</source>
        <translation>Строка %1 не повторена, как и всё после неё: %2.</translation>
    </message>
</context>
<context>
    <name>MapCheck</name>
    <message>
        <source>region has %1 settlement cells (%2): each region needs exactly one settlement pixel (black)</source>
        <translation>в регионе клеток поселения: %1 (%2): у каждого региона должен быть ровно один пиксель поселения (чёрный)</translation>
    </message>
    <message>
        <source>region has %1 port cells (%2): a region may have at most one port pixel (white)</source>
        <translation>в регионе клеток порта: %1 (%2): у региона может быть не больше одного пикселя порта (белого)</translation>
    </message>
    <message>
        <source>port cell has no sea cell among its eight neighbours: a port pixel (white) must touch the sea</source>
        <translation>среди восьми соседей клетки порта нет моря: пиксель порта (белый) должен касаться моря</translation>
    </message>
    <message>
        <source>region has no settlement cell: each region needs exactly one settlement pixel (black)</source>
        <translation>в регионе нет клетки поселения: у каждого региона должен быть ровно один пиксель поселения (чёрный)</translation>
    </message>
    <message>
        <source>described region has no cell in the region picture: no pixel has its colour %1</source>
        <translation>у описанного региона нет клеток на карте регионов: ни один пиксель не имеет его цвета %1</translation>
    </message>
    <message>
        <source>description block has the colour %1 of the block of %2 before it: the cells of the colour go to the first block; each region needs a colour of its own</source>
        <translation>блок описания имеет цвет %1 блока %2 выше: клетки этого цвета достаются первому блоку; у каждого региона должен быть свой цвет</translation>
    </message>
    <message>
        <source>description block has the name of a block before it: each region needs a name of its own</source>
        <translation>блок описания повторяет имя блока выше: у каждого региона должно быть своё имя</translation>
    </message>
    <message>
        <source>colour %1 (%2 cells, the first at %3) is no described region&apos;s colour: every colour of the region picture must be a described region&apos;s, sea (red 41, green 140), black (settlement) or white (port)</source>
        <translation>цвет %1 (клеток: %2, первая — %3) не принадлежит ни одному описанному региону: каждый цвет карты регионов должен быть цветом описанного региона, моря (красный 41, зелёный 140), чёрным (поселение) или белым (порт)</translation>
    </message>
    <message>
        <source>resource type &quot;%1&quot; is not listed in the campaign&apos;s descr_sm_resources.txt: a placed resource must be of a type the campaign lists</source>
        <translation>тип ресурса «%1» не указан в descr_sm_resources.txt кампании: размещённый ресурс должен быть типа, который перечисляет кампания</translation>
    </message>
    <message>
        <source>resource type &quot;%1&quot; is in no resource list (resources.txt): a placed resource must be of a known type</source>
        <translation>типа ресурса «%1» нет ни в одном списке ресурсов (resources.txt): размещённый ресурс должен быть известного типа</translation>
    </message>
    <message>
        <source>sea</source>
        <translation>море</translation>
    </message>
    <message>
        <source>no region</source>
        <translation>нет региона</translation>
    </message>
    <message>
        <source>a sea region</source>
        <translation>морской регион</translation>
    </message>
    <message>
        <source>colour %1, which no description names</source>
        <translation>цвет %1, которого нет ни в одном описании</translation>
    </message>
    <message>
        <source>settlement</source>
        <translation>поселения</translation>
    </message>
    <message>
        <source>port</source>
        <translation>порта</translation>
    </message>
    <message>
        <source>terrain-feature (%1)</source>
        <translation>особенности местности (%1)</translation>
    </message>
    <message>
        <source>resource &quot;%1&quot; lies on a cell of no land region (%2): resources belong on the cells of described land regions</source>
        <translation>ресурс «%1» лежит на клетке вне сухопутного региона (%2): ресурсы ставятся на клетки описанных сухопутных регионов</translation>
    </message>
    <message>
        <source>resource &quot;%1&quot; lies on a %2 cell: the editor&apos;s random placement keeps resources off settlement, port and terrain-feature cells</source>
        <translation>ресурс «%1» лежит на клетке %2: случайное размещение редактора не ставит ресурсы на клетки поселений, портов и особенностей местности</translation>
    </message>
    <message>
        <source>cell holds %1 resources (%2): the editor&apos;s random placement puts at most one resource on a cell, and the map shows only the last</source>
        <translation>на клетке ресурсов: %1 (%2): случайное размещение редактора ставит на клетку не больше одного ресурса, а карта показывает только последний</translation>
    </message>
    <message>
        <source>described resources not placed in the region: %1 (creating the missing resources would place them)</source>
        <translation>описанные ресурсы, не размещённые в регионе: %1 (их разместит «Создать отсутствующие на карте ресурсы»)</translation>
    </message>
    <message>
        <source>%1 (at %2,%3, off the map)</source>
        <translation>%1 (в %2,%3, за пределами карты)</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1, строка %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no resource line of the form: resource NAME, X, Y (a quantity may come before X); the line places nothing</source>
        <translation>%1: «%2» — не строка ресурса вида resource ИМЯ, X, Y (перед X может стоять количество); строка ничего не размещает</translation>
    </message>
    <message>
        <source>%1: %2 is no whole number from 0 to 2147483647; the line &quot;%3&quot; places nothing</source>
        <translation>%1: %2 — не целое число от 0 до 2147483647; строка «%3» ничего не размещает</translation>
    </message>
    <message>
        <source>%1: cell %2,%3 lies off the map of %4 x %5 cells; the resource &quot;%6&quot; is on no cell</source>
        <translation>%1: клетка %2,%3 за пределами карты %4 × %5 клеток; ресурс «%6» не стоит ни на одной клетке</translation>
    </message>
    <message>
        <source>%1: the resource name &quot;%2&quot; is in no resource list; it was placed under a hidden type and is left out of the produced lines</source>
        <translation>%1: имени ресурса «%2» нет ни в одном списке ресурсов; он размещён как скрытый тип и не попадает в выводимые строки</translation>
    </message>
    <message>
        <source>%1: cell %2,%3 belongs to no region; the resource &quot;%4&quot; was not placed</source>
        <translation>%1: клетка %2,%3 не принадлежит ни одному региону; ресурс «%4» не размещён</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Важность</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Клетка</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Что найдено</translation>
    </message>
    <message>
        <source>resource &quot;%1&quot; is of a hidden type: it stays on the map but is not written into descr_strat.txt</source>
        <translation>ресурс «%1» скрытого вида: он остаётся на карте, но в descr_strat.txt не записывается</translation>
    </message>
    <message>
        <source>Colour no region has</source>
        <translation>Цвет без региона</translation>
    </message>
    <message>
        <source>No settlement</source>
        <translation>Нет поселения</translation>
    </message>
    <message>
        <source>Several settlements</source>
        <translation>Несколько поселений</translation>
    </message>
    <message>
        <source>Several ports</source>
        <translation>Несколько портов</translation>
    </message>
    <message>
        <source>Type the game does not know</source>
        <translation>Вид, неизвестный игре</translation>
    </message>
    <message>
        <source>Region without cells</source>
        <translation>Регион без клеток</translation>
    </message>
    <message>
        <source>Colour given twice</source>
        <translation>Цвет указан дважды</translation>
    </message>
    <message>
        <source>Name given twice</source>
        <translation>Имя указано дважды</translation>
    </message>
    <message>
        <source>Port away from the sea</source>
        <translation>Порт вдали от моря</translation>
    </message>
    <message>
        <source>Resource off land</source>
        <translation>Ресурс не на суше</translation>
    </message>
    <message>
        <source>Resource on a settlement, port or feature</source>
        <translation>Ресурс на поселении, порту или объекте</translation>
    </message>
    <message>
        <source>Several resources on a cell</source>
        <translation>Несколько ресурсов на клетке</translation>
    </message>
    <message>
        <source>Strategy line not taken</source>
        <translation>Строка стратегии не принята</translation>
    </message>
    <message>
        <source>Described resource not placed</source>
        <translation>Описанный ресурс не поставлен</translation>
    </message>
    <message>
        <source>Hidden type placed</source>
        <translation>Поставлен скрытый вид</translation>
    </message>
    <message>
        <source>resource &quot;%1&quot; has quantity %2: the game wants at least 1</source>
        <translation>у ресурса «%1» количество %2: игре нужно не меньше 1</translation>
    </message>
    <message>
        <source>resource &quot;%1&quot; has quantity %2 in %3: the game wants at least 1</source>
        <translation>у ресурса «%1» количество %2 в %3: игре нужно не меньше 1</translation>
    </message>
    <message>
        <source>resource &quot;%1&quot; is placed only when the game&apos;s resource quantities are on</source>
        <translation>ресурс «%1» стоит, только когда количества ресурсов в игре включены</translation>
    </message>
    <message>
        <source>resource &quot;%1&quot; is placed only when the game&apos;s resource quantities are off</source>
        <translation>ресурс «%1» стоит, только когда количества ресурсов в игре выключены</translation>
    </message>
    <message>
        <source>%1: the block &quot;%2&quot; has no &quot;end&quot; before the next block or the first faction; it was read as ending there</source>
        <translation>%1: у блока «%2» нет «end» до следующего блока или первой фракции; он прочитан как кончающийся там</translation>
    </message>
    <message>
        <source>Quantity block without end</source>
        <translation>Блок количеств без end</translation>
    </message>
    <message>
        <source>Resource in one quantity block only</source>
        <translation>Ресурс только в одном блоке количеств</translation>
    </message>
    <message>
        <source>Quantity below 1</source>
        <translation>Количество меньше 1</translation>
    </message>
    <message>
        <source>Every colour of map_regions.tga must be a described region&apos;s, sea, black (a settlement) or white (a port). Paint these cells in a region&apos;s colour, or describe a region of this colour in descr_regions.txt.</source>
        <translation>Каждый цвет map_regions.tga должен быть цветом описанного региона, морем, чёрным (поселение) или белым (порт). Перекрасьте эти клетки в цвет региона или опишите регион этого цвета в descr_regions.txt.</translation>
    </message>
    <message>
        <source>Each land region needs exactly one black pixel in map_regions.tga, its settlement. Put one black pixel inside the region.</source>
        <translation>Каждому сухопутному региону нужен ровно один чёрный пиксель в map_regions.tga — его поселение. Поставьте один чёрный пиксель внутри региона.</translation>
    </message>
    <message>
        <source>A region may have only one black pixel, its settlement. Paint all but one of them in the region&apos;s colour.</source>
        <translation>У региона может быть только один чёрный пиксель — его поселение. Перекрасьте все, кроме одного, в цвет региона.</translation>
    </message>
    <message>
        <source>A region may have at most one white pixel, its port. Paint the others in the region&apos;s colour.</source>
        <translation>У региона может быть не больше одного белого пикселя — его порта. Перекрасьте остальные в цвет региона.</translation>
    </message>
    <message>
        <source>The game stops at start-up on a resource of a type it does not know. Erase the resource, or add its type to the campaign&apos;s list of types.</source>
        <translation>Игра останавливается при запуске на ресурсе неизвестного ей типа. Удалите ресурс или добавьте его тип в список типов кампании.</translation>
    </message>
    <message>
        <source>A region described in descr_regions.txt but without a pixel of its colour in map_regions.tga has no land. Paint its cells, or take its block out.</source>
        <translation>Регион, описанный в descr_regions.txt, но без единого пикселя своего цвета в map_regions.tga, остаётся без земли. Нарисуйте его клетки или уберите его блок.</translation>
    </message>
    <message>
        <source>Each block of descr_regions.txt needs a colour of its own: the cells of a colour go to the first block that has it. Give this block another colour and paint its cells in it.</source>
        <translation>Каждому блоку descr_regions.txt нужен свой цвет: клетки цвета достаются первому блоку с этим цветом. Дайте этому блоку другой цвет и перекрасьте в него его клетки.</translation>
    </message>
    <message>
        <source>Each block of descr_regions.txt needs a name of its own. Rename this block.</source>
        <translation>Каждому блоку descr_regions.txt нужно своё имя. Переименуйте этот блок.</translation>
    </message>
    <message>
        <source>A port (white pixel) must touch the sea among its eight neighbours, or no ship reaches it. Move it next to a sea cell.</source>
        <translation>Порт (белый пиксель) должен касаться моря одной из восьми соседних клеток, иначе к нему не подойдёт ни один корабль. Перенесите его к клетке моря.</translation>
    </message>
    <message>
        <source>Resources belong on the land cells of described regions. Erase this one, or place it on land.</source>
        <translation>Ресурсам место на сухопутных клетках описанных регионов. Удалите этот ресурс или поставьте его на сушу.</translation>
    </message>
    <message>
        <source>The game takes a resource on a settlement, port or terrain-feature cell, but the editor&apos;s random placement keeps them off such cells. Move it if it was not meant to stand there.</source>
        <translation>Игра принимает ресурс на клетке поселения, порта или особенности местности, но случайная расстановка редактора такие клетки обходит. Перенесите ресурс, если он стоит там не намеренно.</translation>
    </message>
    <message>
        <source>The game takes several resources on one cell, but the map shows only the last. Give each a cell of its own if they were not meant to share it.</source>
        <translation>Игра принимает несколько ресурсов на одной клетке, но карта показывает только последний. Дайте каждому свою клетку, если они оказались вместе не намеренно.</translation>
    </message>
    <message>
        <source>A resource line of descr_strat.txt that places nothing as it stands; writing keeps it as it is. Correct the line in the file, or take it out.</source>
        <translation>Строка ресурса в descr_strat.txt, которая в таком виде ничего не ставит; при записи она остаётся как есть. Исправьте строку в файле или уберите её.</translation>
    </message>
    <message>
        <source>Each resource a region&apos;s description names should stand on a cell of the region. &quot;Create missing resources&quot; places them, or place them by hand.</source>
        <translation>Каждый ресурс, названный в описании региона, должен стоять на клетке этого региона. Их разместит «Создать отсутствующие на карте ресурсы», или поставьте их вручную.</translation>
    </message>
    <message>
        <source>A resource of a hidden type stays on the map but is not written into descr_strat.txt. Erase it, or place a visible type instead.</source>
        <translation>Ресурс скрытого типа остаётся на карте, но не записывается в descr_strat.txt. Удалите его или поставьте вместо него видимый тип.</translation>
    </message>
    <message>
        <source>A resource quantity block of descr_strat.txt must close with an &quot;end&quot; line; without it the lines after it are read as the block&apos;s. Add the &quot;end&quot; line in the file.</source>
        <translation>Блок количеств ресурсов в descr_strat.txt должен закрываться строкой «end»; без неё следующие строки читаются как строки блока. Добавьте строку «end» в файл.</translation>
    </message>
    <message>
        <source>A remastered campaign places its resources in both quantity blocks; this one is missing when the game&apos;s resource quantities are set the other way. Show both blocks and place it again, or erase it.</source>
        <translation>Ремастированная кампания ставит свои ресурсы в оба блока количеств; этого ресурса нет, когда количества ресурсов в игре переключены на другой блок. Покажите оба блока и поставьте его снова или удалите его.</translation>
    </message>
    <message>
        <source>The game wants a resource quantity of at least 1. Set the quantity with + over the cell.</source>
        <translation>Игра требует количество ресурса не меньше 1. Задайте количество клавишей + над клеткой.</translation>
    </message>
    <message numerus="yes">
        <source>resource &quot;%1&quot; is placed on this cell by %n lines: the game places each</source>
        <translation>
            <numerusform>ресурс «%1» поставлен на эту клетку %n строкой: игра ставит каждую</numerusform>
            <numerusform>ресурс «%1» поставлен на эту клетку %n строками: игра ставит каждую</numerusform>
            <numerusform>ресурс «%1» поставлен на эту клетку %n строками: игра ставит каждую</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>resource &quot;%1&quot; is placed on this cell by %n lines (quantities %2): the game places each</source>
        <translation>
            <numerusform>ресурс «%1» поставлен на эту клетку %n строкой (количества %2): игра ставит каждую</numerusform>
            <numerusform>ресурс «%1» поставлен на эту клетку %n строками (количества %2): игра ставит каждую</numerusform>
            <numerusform>ресурс «%1» поставлен на эту клетку %n строками (количества %2): игра ставит каждую</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>resource &quot;%1&quot; is placed on this cell by %n lines in %3 (quantities %2): the game places each</source>
        <translation>
            <numerusform>ресурс «%1» поставлен на эту клетку %n строкой в %3 (количества %2): игра ставит каждую</numerusform>
            <numerusform>ресурс «%1» поставлен на эту клетку %n строками в %3 (количества %2): игра ставит каждую</numerusform>
            <numerusform>ресурс «%1» поставлен на эту клетку %n строками в %3 (количества %2): игра ставит каждую</numerusform>
        </translation>
    </message>
    <message>
        <source>Resource placed by several lines</source>
        <translation>Ресурс поставлен несколькими строками</translation>
    </message>
    <message>
        <source>Each line places one more of the resource, and the game trades each. Keep the lines if that is meant; erase the cell and place one if not.</source>
        <translation>Каждая строка ставит ещё один такой ресурс, и игра торгует каждым. Оставьте строки, если так задумано; иначе сотрите клетку и поставьте один.</translation>
    </message>
    <message>
        <source>%1: the settlement block names no region; no settlement&apos;s population comes from it</source>
        <translation>%1: блок settlement не называет региона; население из него не берётся</translation>
    </message>
    <message>
        <source>%1: the settlement block of region &quot;%2&quot; gives no population the game can read; the land trade estimate counts none for it</source>
        <translation>%1: блок settlement региона «%2» не даёт населения, которое может прочесть игра; оценка сухопутной торговли считает его нулевым</translation>
    </message>
    <message>
        <source>Settlement without population</source>
        <translation>Поселение без населения</translation>
    </message>
    <message>
        <source>A settlement block of descr_strat.txt needs a &quot;region NAME&quot; line and a &quot;population N&quot; line. Add the missing one in a text editor.</source>
        <translation>Блоку settlement в descr_strat.txt нужны строки «region ИМЯ» и «population N». Допишите недостающую в текстовом редакторе.</translation>
    </message>
    <message>
        <source>the block has no resource line: &quot;%1&quot; after the colour is read as its names; its resources are not edited</source>
        <translation>в блоке нет строки ресурсов: «%1» после цвета читается как имена; ресурсы региона не правятся</translation>
    </message>
    <message>
        <source>resource &quot;%1&quot; on the region&apos;s resource line is declared nowhere: neither the campaign&apos;s type list nor the hidden_resources line has it</source>
        <translation>ресурс «%1» из строки ресурсов региона нигде не объявлен: его нет ни в списке типов кампании, ни в строке hidden_resources</translation>
    </message>
    <message>
        <source>resource &quot;%1&quot; stands more than once on the region&apos;s resource line</source>
        <translation>ресурс «%1» стоит в строке ресурсов региона больше одного раза</translation>
    </message>
    <message>
        <source>the hidden_resources line (%1, line %2) names %3 resources; the first game reads at most %4, and descr_regions.txt has no religions, as a campaign of the first game</source>
        <translation>строка hidden_resources (%1, строка %2) называет ресурсов: %3; первая игра читает не больше %4, а в descr_regions.txt нет религий, как в кампании первой игры</translation>
    </message>
    <message>
        <source>the hidden_resources line (%1, line %2) names %3 resources, more than the %4 the first game reads; the later game&apos;s mods ship more</source>
        <translation>строка hidden_resources (%1, строка %2) называет ресурсов: %3 — больше %4, которые читает первая игра; моды поздней игры поставляют больше</translation>
    </message>
    <message>
        <source>hidden resource &quot;%1&quot; is declared but no region&apos;s resource line holds it</source>
        <translation>скрытый ресурс «%1» объявлен, но его нет ни в одной строке ресурсов регионов</translation>
    </message>
    <message>
        <source>Undeclared region resource</source>
        <translation>Необъявленный ресурс региона</translation>
    </message>
    <message>
        <source>Region resource named twice</source>
        <translation>Ресурс региона назван дважды</translation>
    </message>
    <message>
        <source>Region block without resource line</source>
        <translation>Блок региона без строки ресурсов</translation>
    </message>
    <message>
        <source>Too many hidden resources</source>
        <translation>Слишком много скрытых ресурсов</translation>
    </message>
    <message>
        <source>Hidden resource no region holds</source>
        <translation>Скрытый ресурс без регионов</translation>
    </message>
    <message>
        <source>A name on a region&apos;s resource line that neither the campaign&apos;s type list nor the hidden_resources line of export_descr_buildings.txt declares is a classic cause of a crash at start. Remove it from the region, replace it with a declared name, or declare it.</source>
        <translation>Имя в строке ресурсов региона, которого не объявляют ни список типов кампании, ни строка hidden_resources в export_descr_buildings.txt, — известная причина вылета при запуске. Уберите его из региона, замените объявленным именем или объявите его.</translation>
    </message>
    <message>
        <source>A region holds a resource once however often its line names it. Remove the name and add it once.</source>
        <translation>Регион владеет ресурсом один раз, сколько бы раз его ни называла строка. Уберите имя и добавьте его один раз.</translation>
    </message>
    <message>
        <source>After the colour line a block of descr_regions.txt needs its resource line (names, or none); without it the triumph value is read in its place and the lines after it shift. Add the line in a text editor; until then the region&apos;s resources are not edited here.</source>
        <translation>После строки цвета блоку descr_regions.txt нужна строка ресурсов (имена или none); без неё на её место читается значение триумфа, и следующие строки сдвигаются. Добавьте строку в текстовом редакторе; до тех пор ресурсы региона здесь не правятся.</translation>
    </message>
    <message>
        <source>The first game reads at most 64 names of the hidden_resources line; the later game&apos;s mods ship more, which the community reports to work. Take out names no requirement uses.</source>
        <translation>Первая игра читает не больше 64 имён строки hidden_resources; моды поздней игры поставляют больше, и, по отзывам сообщества, это работает. Уберите имена, которых не называет ни одно требование.</translation>
    </message>
    <message>
        <source>A hidden resource that no region&apos;s line holds makes the requirements naming it never met, unless a script adds it while the campaign runs. Add it to the regions meant to have it, or leave it if that is meant; never delete a declared hidden type the victory conditions use.</source>
        <translation>Скрытый ресурс, которого нет ни в одной строке регионов, делает требования с ним невыполнимыми, если только его не добавляет скрипт во время кампании. Добавьте его регионам, которым он положен, или оставьте так, если это задумано; никогда не удаляйте объявленный скрытый тип, который используют условия победы.</translation>
    </message>
    <message>
        <source>hidden resource &quot;%1&quot; is declared but no region&apos;s resource line holds it and no requirement names it</source>
        <translation>скрытый ресурс «%1» объявлен, но его нет ни в одной строке ресурсов регионов и его не называет ни одно требование</translation>
    </message>
    <message>
        <source>building %1, level %2: no described land region can meet &quot;requires %3&quot; (%4, export_descr_buildings.txt line %5)</source>
        <translation>здание %1, уровень %2: ни один описанный сухопутный регион не может выполнить «requires %3» (%4, export_descr_buildings.txt, строка %5)</translation>
    </message>
    <message>
        <source>Requirement no region can meet</source>
        <translation>Требование, которое не выполнит ни один регион</translation>
    </message>
    <message>
        <source>Buildings file not read</source>
        <translation>Файл зданий не прочитан</translation>
    </message>
    <message>
        <source>No region&apos;s resource line and no placed resource lets the building level, the recruit or the bonus be had anywhere on this map, unless a script adds the resource while the campaign runs. Add the name to the regions meant to have it (the Requirements page tints the regions able to meet each requirement), or leave it if the campaign means it.</source>
        <translation>Ни строка ресурсов региона, ни размещённый ресурс не дают этот уровень здания, найм или бонус нигде на этой карте, если только скрипт не добавит ресурс во время кампании. Добавьте имя регионам, которым он положен (страница «Требования» подкрашивает регионы, способные выполнить каждое требование), или оставьте так, если это задумано.</translation>
    </message>
    <message>
        <source>The requirements of export_descr_buildings.txt could not be read, so what the resources unlock is not judged. The game reads the file at start: mend it or restore it.</source>
        <translation>Требования export_descr_buildings.txt не удалось прочитать, поэтому то, что открывают ресурсы, не оценивается. Игра читает этот файл при запуске: исправьте его или восстановите.</translation>
    </message>
    <message>
        <source>the level</source>
        <translation>уровень</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About Caravan</source>
        <translation>О программе Caravan</translation>
    </message>
    <message>
        <source>Caravan %1
An editor of the trade resources on a campaign map.

Qt %2
Settings: %3</source>
        <translation>Caravan %1
Редактор торговых ресурсов на карте кампании.

Qt %2
Настройки: %3</translation>
    </message>
</context>
<context>
    <name>TBackupsDialog</name>
    <message>
        <source>Backups</source>
        <translation>Резервные копии</translation>
    </message>
    <message>
        <source>No earlier version of %1 is kept yet: a version is kept each time saving replaces the file.</source>
        <translation>Прежних версий %1 пока нет: версия сохраняется всякий раз, когда запись заменяет файл.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Earlier versions of %1, the newest first. Restoring one keeps the file as it is now among them. The original (the file as the program first found it) is always kept.</source>
        <translation>Прежние версии %1, сначала новые. При восстановлении файл, каким он стал, сохраняется среди них. Оригинал (файл, каким программа нашла его впервые) хранится всегда.</translation>
    </message>
</context>
<context>
    <name>TCampaignSession</name>
    <message>
        <source>The map was not loaded: %1</source>
        <translation>Карта не загружена: %1</translation>
    </message>
    <message>
        <source>Recent campaigns</source>
        <translation>Недавние кампании</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no data/descr_sm_resources.txt; the game folder stays as it was.</source>
        <translation>В «%1» нет data/descr_sm_resources.txt; папка игры осталась прежней.</translation>
    </message>
    <message>
        <source>The game folder is %1.</source>
        <translation>Папка игры: %1.</translation>
    </message>
    <message>
        <source>The campaign was not opened: %1</source>
        <translation>Кампания не открыта: %1</translation>
    </message>
    <message>
        <source>The resources have edits not saved into descr_strat.txt. Save them before opening another campaign?</source>
        <translation>Правки ресурсов не сохранены в descr_strat.txt. Сохранить их перед открытием другой кампании?</translation>
    </message>
    <message>
        <source>Opened the campaign %1.</source>
        <translation>Открыта кампания %1.</translation>
    </message>
    <message>
        <source>%1 changed on disk since they were read.
Overwrite them with the edits (the versions on disk are kept beside them as .bak files), or read them again and make the edits not yet saved on them?</source>
        <translation>%1 изменились на диске после чтения.
Перезаписать их правками (версии с диска сохранятся рядом как файлы .bak) или прочитать их заново и внести в них ещё не сохранённые правки?</translation>
    </message>
    <message>
        <source>%1 changed on disk since it was read.
Overwrite it with the edited resources (the version on disk is kept as %2.bak), or read it again and make the edits not yet saved on it?</source>
        <translation>%1 изменён на диске после чтения.
Перезаписать его правлеными ресурсами (версия с диска сохранится как %2.bak) или прочитать заново и внести в него несохранённые правки?</translation>
    </message>
    <message>
        <source>The resources were not saved: %1 changed on disk.</source>
        <translation>Ресурсы не сохранены: %1 изменён на диске.</translation>
    </message>
    <message>
        <source>The resources were not saved. %1</source>
        <translation>Ресурсы не сохранены. %1</translation>
    </message>
    <message>
        <source>%1 written: %2, %3, %4.</source>
        <translation>%1 записан: %2, %3, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>удалена %n</numerusform>
            <numerusform>удалены %n</numerusform>
            <numerusform>удалено %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>добавлена %n</numerusform>
            <numerusform>добавлены %n</numerusform>
            <numerusform>добавлено %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 not written: nothing changed (%2).</source>
        <translation>%1 не записан: ничего не изменилось (%2).</translation>
    </message>
    <message numerus="yes">
        <source>%1 written: %n resource line(s) changed.</source>
        <translation>
            <numerusform>%1 записан: строк ресурсов изменено: %n.</numerusform>
            <numerusform>%1 записан: строк ресурсов изменено: %n.</numerusform>
            <numerusform>%1 записан: строк ресурсов изменено: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n resource line(s) kept</source>
        <translation>
            <numerusform>оставлена %n строка ресурсов</numerusform>
            <numerusform>оставлены %n строки ресурсов</numerusform>
            <numerusform>оставлено %n строк ресурсов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was not read again. %2</source>
        <translation>%1 не прочитан заново. %2</translation>
    </message>
    <message>
        <source>%1 read again; edits made on it: %2.</source>
        <translation>%1 прочитан заново; внесено правок: %2.</translation>
    </message>
    <message>
        <source>erase %1: the file no longer has it</source>
        <translation>стереть %1: в файле его больше нет</translation>
    </message>
    <message>
        <source>place %1: the file has it already</source>
        <translation>поставить %1: в файле он уже есть</translation>
    </message>
    <message>
        <source>Edits that no longer apply: %1.</source>
        <translation>Правок, которые больше неприменимы: %1.</translation>
    </message>
    <message>
        <source>%1 was read again and the edits not yet saved were made on it. These no longer apply:
%2</source>
        <translation>%1 прочитан заново, и несохранённые правки внесены в него. Эти правки больше неприменимы:
%2</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n byte(s)</source>
        <translation>
            <numerusform>%1, %n байт</numerusform>
            <numerusform>%1, %n байта</numerusform>
            <numerusform>%1, %n байтов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (the original: the file as the program first found it)</source>
        <translation>%1 (оригинал: файл, каким программа нашла его впервые)</translation>
    </message>
    <message numerus="yes">
        <source>Restore %1 to its original, as the program first found it, kept on %2 (%n byte(s))?</source>
        <translation>
            <numerusform>Вернуть %1 к оригиналу, каким программа нашла файл впервые, сохранённому %2 (%n байт)?</numerusform>
            <numerusform>Вернуть %1 к оригиналу, каким программа нашла файл впервые, сохранённому %2 (%n байта)?</numerusform>
            <numerusform>Вернуть %1 к оригиналу, каким программа нашла файл впервые, сохранённому %2 (%n байтов)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restore %1 to the version kept on %2 (%n byte(s))?</source>
        <translation>
            <numerusform>Вернуть %1 к версии, сохранённой %2 (%n байт)?</numerusform>
            <numerusform>Вернуть %1 к версии, сохранённой %2 (%n байта)?</numerusform>
            <numerusform>Вернуть %1 к версии, сохранённой %2 (%n байтов)?</numerusform>
        </translation>
    </message>
    <message>
        <source>The file as it is now is kept among the backups; edits not yet saved are made on the restored version.</source>
        <translation>Файл, каким он стал, сохранится среди резервных копий; несохранённые правки будут внесены в восстановленную версию.</translation>
    </message>
    <message>
        <source>The version was not restored. %1</source>
        <translation>Версия не восстановлена. %1</translation>
    </message>
    <message>
        <source>%1 restored to the version of %2; the file as it was is kept among the backups.</source>
        <translation>%1 восстановлен до версии от %2; файл, каким он был, сохранён среди резервных копий.</translation>
    </message>
    <message>
        <source>The picture was not saved: %1 would replace %2, which the campaign or the program reads. Save it under another name or elsewhere.</source>
        <translation>Рисунок не сохранён: %1 заменил бы %2, который читает кампания или программа. Сохраните его под другим именем или в другом месте.</translation>
    </message>
    <message>
        <source>The picture was not saved: the folder already has %1, whose name differs from %2 only in letter case, and Windows and the game would take the two for one file. Save it under another name, or under that very name to replace it.</source>
        <translation>Рисунок не сохранён: в папке уже есть %1, имя которого отличается от %2 только регистром букв, и Windows и игра приняли бы их за один файл. Сохраните его под другим именем или под тем самым, чтобы заменить тот файл.</translation>
    </message>
    <message>
        <source>Saving a picture of %1 x %2 pixels (%3 MB) to %4...</source>
        <translation>Сохранение рисунка %1 x %2 точек (%3 МБ) в %4...</translation>
    </message>
    <message>
        <source>Saved a picture of %1 x %2 pixels to %3.</source>
        <translation>Рисунок %1 x %2 точек сохранён в %3.</translation>
    </message>
    <message>
        <source>The edit journal cannot be written (%1): edits from now on are not kept against a crash until the next save.</source>
        <translation>Журнал правок не удаётся записать (%1): правки с этого момента не защищены от сбоя до следующего сохранения.</translation>
    </message>
    <message numerus="yes">
        <source>Restore %n unsaved edit(s) from %1?</source>
        <translation>
            <numerusform>Восстановить %n несохранённую правку от %1?</numerusform>
            <numerusform>Восстановить %n несохранённые правки от %1?</numerusform>
            <numerusform>Восстановить %n несохранённых правок от %1?</numerusform>
        </translation>
    </message>
    <message>
        <source>Not every unsaved edit could be restored:</source>
        <translation>Не все несохранённые правки удалось восстановить:</translation>
    </message>
    <message numerus="yes">
        <source>%n journal record(s) restored; the edits are not saved yet.</source>
        <translation>
            <numerusform>Восстановлена %n запись журнала; правки ещё не сохранены.</numerusform>
            <numerusform>Восстановлены %n записи журнала; правки ещё не сохранены.</numerusform>
            <numerusform>Восстановлено %n записей журнала; правки ещё не сохранены.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCell</name>
    <message>
        <source>River</source>
        <translation>Река</translation>
    </message>
    <message>
        <source>Ford</source>
        <translation>Брод</translation>
    </message>
    <message>
        <source>River source</source>
        <translation>Исток</translation>
    </message>
    <message>
        <source>Coast</source>
        <translation>Побережье</translation>
    </message>
    <message>
        <source>Volcano</source>
        <translation>Вулкан</translation>
    </message>
</context>
<context>
    <name>TCheckPage</name>
    <message>
        <source>All findings</source>
        <translation>Всё найденное</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Предупреждения</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Errors: %1, warnings: %2, notes: %3</source>
        <translation>Ошибок: %1, предупреждений: %2, заметок: %3</translation>
    </message>
    <message>
        <source>All rules</source>
        <translation>Все правила</translation>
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
        <translation>%1: нужно значение.</translation>
    </message>
    <message>
        <source>%1 wants two whole numbers X,Y from -32768 to 32767, not &quot;%2&quot;.</source>
        <translation>%1: нужны два целых числа X,Y от -32768 до 32767, а не «%2».</translation>
    </message>
    <message>
        <source>--select wants &quot;all&quot; or list items N,M,... (0 and up), not &quot;%1&quot;.</source>
        <translation>--select: нужно «all» или номера строк списка N,M,... (от 0), а не «%1».</translation>
    </message>
    <message>
        <source>--place: &quot;%1&quot; is no resource name (one word without commas).</source>
        <translation>--place: «%1» не имя ресурса (нужно одно слово без запятых).</translation>
    </message>
    <message>
        <source>%1 wants a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>%1: нужно целое число от %2 до %3, а не «%4».</translation>
    </message>
    <message>
        <source>--render: cannot write pictures of the kind &quot;%1&quot; names; use .png, .bmp or .tga.</source>
        <translation>--render: рисунки того вида, что называет «%1», записать нельзя; используйте .png, .bmp или .tga.</translation>
    </message>
    <message>
        <source>%1 belongs to an --add-random before it.</source>
        <translation>%1 относится к --add-random, который должен стоять перед ним.</translation>
    </message>
    <message>
        <source>--lang wants one of %1, not &quot;%2&quot;.</source>
        <translation>--lang: нужен один из языков %1, а не «%2».</translation>
    </message>
    <message>
        <source>--seed wants a whole number from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--seed: нужно целое число от 0 до %1, а не «%2».</translation>
    </message>
    <message>
        <source>unknown argument &quot;%1&quot;.</source>
        <translation>неизвестный аргумент «%1».</translation>
    </message>
    <message>
        <source>%1 takes no value.</source>
        <translation>%1 не принимает значения.</translation>
    </message>
    <message>
        <source>Usage: caravan-cli [--lang ru|en] [--campaign DIR] [--strat FILE] [steps...] [outputs...]
Try caravan-cli --help for the full list.
</source>
        <translation>Вызов: caravan-cli [--lang ru|en] [--campaign ПАПКА] [--strat ФАЙЛ] [шаги...] [вывод...]
Полный список: caravan-cli --help.
</translation>
    </message>
    <message>
        <source>Usage: caravan-cli [--lang ru|en] [--campaign DIR] [--strat FILE] [steps...] [outputs...]
</source>
        <translation>Вызов: caravan-cli [--lang ru|en] [--campaign ПАПКА] [--strat ФАЙЛ] [шаги...] [вывод...]
</translation>
    </message>
    <message>
        <source>Messages, this text and the texts of the region list, the region memo and
the hover line are in the interface language: the Language key of the
Interface section of Options.ini (ru when missing), or --lang for one run:
  --lang ru|en       the language of this run
The strategy lines and the region summary never change with it.
</source>
        <translation>Сообщения, этот текст и тексты списка регионов, описания регионов и строки
под мышью выводятся на языке интерфейса: ключ Language раздела Interface
в Options.ini (ru, когда его нет) или --lang на один запуск:
  --lang ru|en       язык этого запуска
Строки стратегии и сводка регионов от языка не зависят.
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
        <translation>Кампания:
  --campaign ПАПКА   папка с descr_regions.txt, map_regions.tga,
                     map_features.tga и descr_strat.txt; или папка data/ мода
                     (world/maps/base/ и world/maps/campaign/*/);
                     или папка над data/. По умолчанию: папка этой программы.
                     descr_sm_resources.txt мода добавляет его виды ресурсов.
  --strat ФАЙЛ       читать строки ресурсов из ФАЙЛА вместо
                     descr_strat.txt кампании
</translation>
    </message>
    <message>
        <source>  --help             this text
</source>
        <translation>  --help             этот текст
</translation>
    </message>
    <message>
        <source>The reference files Options.ini, resources.txt and descr_beliefs.txt are read
from the folder of this program; Options.ini is never written. The map starts
at scale 6 with both frame switches on.
</source>
        <translation>Справочные файлы Options.ini, resources.txt и descr_beliefs.txt читаются
из папки этой программы; Options.ini не записывается. Карта начинается
с масштаба 6 с обеими рамками.
</translation>
    </message>
    <message>
        <source>Warnings about faulty resource lines go to stderr.
Exit codes: 0 done; 1 a file could not be read or written, or descr_strat.txt
changed on disk before --write (the message names the file); 2 bad arguments
(--place also refuses a name the catalogue does not know and a cell off the
map); 3 --check found an error.
</source>
        <translation>Предупреждения об ошибочных строках ресурсов выводятся в stderr.
Коды выхода: 0 — готово; 1 — файл не удалось прочитать или записать, или
descr_strat.txt изменился на диске до --write (сообщение называет файл);
2 — неверные аргументы (--place отклоняет и имя, которого нет в каталоге,
и клетку за пределами карты); 3 — --check нашёл ошибку.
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
        <translation>Примеры:
  caravan-cli --campaign mymod --print strat &gt; lines.txt
  caravan-cli --campaign mymod --seed 7 --select 3,5 --add-random 4 --unique \
              --print strat --render map.png
  caravan-cli --campaign mymod --erase 12,34 --place 40,41,wine --diff
  caravan-cli --campaign mymod --select all --create-missing --write
  caravan-cli --campaign mymod --check || echo &quot;на карте есть ошибки&quot;
</translation>
    </message>
    <message>
        <source>--game: the folder &quot;%1&quot; does not exist.</source>
        <translation>--game: папки «%1» нет.</translation>
    </message>
    <message>
        <source>--game: &quot;%1&quot; holds no data/descr_sm_resources.txt.</source>
        <translation>--game: в «%1» нет data/descr_sm_resources.txt.</translation>
    </message>
    <message>
        <source>  --game DIR         the game&apos;s folder: a campaign without a type list of its
                     own uses DIR/data/descr_sm_resources.txt, unless a folder
                     above the campaign holds one. Default: the GameFolder key
                     of the Interface section of Options.ini.
</source>
        <translation>  --game ПАПКА       папка игры: кампания без своего списка видов берёт
                     ПАПКА/data/descr_sm_resources.txt, если такого нет в
                     папке над кампанией. По умолчанию: ключ GameFolder
                     раздела Interface в Options.ini.
</translation>
    </message>
    <message>
        <source>  --version          the version of the program
</source>
        <translation>  --version          версия программы
</translation>
    </message>
    <message>
        <source>--render: &quot;%1&quot; would replace %2, which the campaign or the program reads; save the picture elsewhere.</source>
        <translation>--render: «%1» заменил бы %2, который читает кампания или программа; сохраните рисунок в другом месте.</translation>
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
        <translation>Запись descr_strat.txt (прочитанного или ФАЙЛА из --strat):
  --write            записать правки шагов в файл: строки стёртых ресурсов
                     уходят, новые ресурсы встают после последней строки
                     ресурса, все прочие байты остаются; файл, каким он был
                     прочитан, сохраняется как descr_strat.txt.bak. Строка
                     в stderr сообщает, сколько строк оставлено, удалено и
                     добавлено. Без правок файл не трогается. Файл, изменённый
                     на диске после чтения, не записывается (выход 1), если
                     не дан --force; тогда версия с диска становится .bak.
                     Каждая заменённая записью версия сохраняется и в папке
                     данных пользователя (caravan/backups, последние 20).
  --force            с --write: перезаписать файл, изменённый на диске
  --diff             вывести, ничего не записывая, единый diff того, что
                     изменит --write (ничего, если изменений нет)
</translation>
    </message>
    <message>
        <source>%1 wants a quantity from 1 to 99, not &quot;%2&quot;.</source>
        <translation>%1: нужно количество от 1 до 99, а не «%2».</translation>
    </message>
    <message>
        <source>--place wants X,Y,NAME or X,Y,NAME,N, not &quot;%1&quot;.</source>
        <translation>--place: нужно X,Y,ИМЯ или X,Y,ИМЯ,N, а не «%1».</translation>
    </message>
    <message>
        <source>--quantity wants X,Y,NAME,N, not &quot;%1&quot;.</source>
        <translation>--quantity: нужно X,Y,ИМЯ,N, а не «%1».</translation>
    </message>
    <message>
        <source>--block wants enabled, disabled or both, not &quot;%1&quot;.</source>
        <translation>--block: нужно enabled, disabled или both, а не «%1».</translation>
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
        <translation>Шаги для descr_strat.txt переизданной игры, где ресурсы записаны дважды:
в resource_quantity_enabled (читается, когда количества ресурсов в игре
включены) и в resource_quantity_disabled (когда выключены):
  --block Б          блок для следующих шагов и вывода: enabled, disabled
                     или both (ресурс ставится в каждый блок, где его нет,
                     стирание очищает клетку в обоих, вывод показывает блок
                     enabled). По умолчанию: both, если блоки ставят одни
                     и те же ресурсы, иначе enabled.
  --place X,Y,ИМЯ,N  поставить с количеством N, от 1 до 99 (в блоке disabled 1)
  --quantity X,Y,ИМЯ,N  дать ресурсу ИМЯ на клетке X,Y количество N, от 1 до 99;
                     отклоняется (выход 2), пока используется только блок
                     disabled, и в файле, строки ресурсов которого без количеств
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
        <translation>  --icons            при масштабе от 16 точек на клетку рисовать каждый ресурс
                     значком его типа поверх цвета клетки, как «Значки ресурсов»
                     редактора: значок из списка типов кампании (от папки над
                     data/ мода, затем от папки игры), иначе
                     images/resources/ИМЯ.tga рядом с программой, иначе квадрат
                     цвета типа
</translation>
    </message>
    <message>
        <source>--render: &quot;%1&quot; differs only in letter case from %2, which is already there; Windows and the game would take the two for one file: save the picture under another name.</source>
        <translation>--render: «%1» отличается только регистром букв от %2, который уже есть там; Windows и игра приняли бы их за один файл: сохраните рисунок под другим именем.</translation>
    </message>
    <message>
        <source>--region-resource wants REGION,+NAME or REGION,-NAME (NAME one word, not none), not &quot;%1&quot;.</source>
        <translation>--region-resource: нужно РЕГИОН,+ИМЯ или РЕГИОН,-ИМЯ (ИМЯ — одно слово, не none), а не «%1».</translation>
    </message>
    <message>
        <source>Loads a campaign map as the editor does, edits its resources and prints the
texts the editor shows or saves its picture. Of the campaign&apos;s files only
descr_strat.txt and the resource lines of descr_regions.txt are ever
written, and only with --write.
</source>
        <translation>Загружает карту кампании так же, как редактор, правит её ресурсы и выводит
тексты, которые показывает редактор, или сохраняет её рисунок. Из файлов
кампании записываются только descr_strat.txt и строки ресурсов
descr_regions.txt, и только с --write.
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
        <translation>Шаги для строк ресурсов descr_regions.txt (их записывает --write и показывает
--diff, как и размещения):
  --region-resource РЕГИОН,+ИМЯ  добавить ИМЯ в строку ресурсов РЕГИОНА
  --region-resource РЕГИОН,-ИМЯ  убрать его оттуда (опустевшая строка — none)
                     Имя, которое уже есть (или которого нет), ничего не
                     меняет; неизвестный регион или регион, в блоке которого
                     нет строки ресурсов, даёт выход 2
</translation>
    </message>
    <message>
        <source>--print wants strat, regions, list, memo, economy, trade, region-resources, requirements or hover:XX,YY, not &quot;%1&quot;.</source>
        <translation>--print: нужно strat, regions, list, memo, economy, trade, region-resources, requirements или hover:XX,YY, а не «%1».</translation>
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
        <translation>Вывод, после всех шагов, в заданном порядке (тексты идут в stdout в UTF-8
с концами строк CR LF; текст без перевода строки в конце получает его):
  --print strat      строки ресурсов descr_strat.txt по регионам
  --print regions    сводка описанных регионов
  --print list       строки списка регионов, по одной, начиная со строки 0
  --print memo       текст выбранных регионов, как его показывает список
  --print hover:XX,YY  строка под мышью для точки рисунка XX,YY (от левого верхнего угла)
  --print economy    CSV ресурсов каждого описанного региона, по строке на
                     регион и показываемый тип: region,type,count,quantity,value
                     (value: количество x торговая ценность из
                     descr_sm_resources.txt кампании, пусто, если её нет)
  --print trade      CSV торгового дохода каждого описанного сухопутного региона
                     с каждого соседнего, как его платит игра:
                     region,neighbour,resources,population,income; без
                     наместника, торговых зданий, войны, чумы и осады;
                     морская торговля не оценивается
  --print region-resources  CSV всех имён строк ресурсов регионов
                     в descr_regions.txt, в порядке файла:
                     region,resource,kind; kind — none, visible (видимый
                     тип из списка типов кампании или, без него, из
                     resources.txt), hidden (объявлен скрытым там или в строке
                     hidden_resources файла export_descr_buildings.txt)
                     или undeclared (не объявлен)
  --print requirements  CSV требований export_descr_buildings.txt, где
                     названы ресурсы, в порядке файла:
                     building,level,gates,clause,regions; regions — сколько
                     описанных регионов могут выполнить требование (условия
                     о ресурсах проверены, прочие условия неизвестны)
  --roads N          уровень дорог от 0 до 3 для --print trade (по умолчанию 0)
  --without-trade-rights  --print trade, как будто у владельцев нет торговых прав
  --find ИМЯ         все размещённые ресурсы типа ИМЯ, по одному в строке,
                     «X,Y РЕГИОН КОЛИЧЕСТВО», в порядке строк стратегии;
                     имя, которого не знает ни один список, даёт выход 2
  --render ФАЙЛ      сохранить нарисованную карту; расширение задаёт формат
                     (.png, .bmp, .tga и другие, что пишет Qt); сначала его
                     размер выводится в stderr, а рисунок больше 2048 МБ
                     отклоняется с наибольшим подходящим масштабом; файл,
                     который читает кампания или программа, отклоняется (выход 2)
  --check            проверить карту на то, что сломает кампанию: по находке
                     в строке, «error X,Y Регион: текст» («-», если нет клетки
                     или имени региона), сначала ошибки, потом предупреждения,
                     потом заметки; первое слово всегда error, warning или
                     note, на любом языке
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
        <translation>Шаги, в заданном порядке:
  --select all       выбрать строку списка «Все регионы» (все регионы)
  --select N,M,...   выбрать эти строки списка регионов (строка 0 — «Все регионы»;
                     строки показывает --print list)
  --place X,Y,ИМЯ    поставить ресурс ИМЯ на клетку X,Y (столбцы слева,
                     строки снизу; регистр букв имени не важен)
  --erase X,Y        убрать все ресурсы с клетки X,Y
  --create-missing   в выбранных регионах поставить на свободные клетки ресурсы,
                     которые названы в описании, но которых нет на карте
  --add-random N     поставить N случайных ресурсов в каждый выбранный регион
    --unique         ... без повторов и без тех, что в регионе уже есть
    --with-silk      ... в том числе шёлк (иначе без него)
  --seed S           задать здесь начальное число генератора; первый --seed
                     задаёт его и до загрузки, так что запуски повторяются точно
  --scale S          точек на клетку, от 1 до 256 (по умолчанию 6)
  --no-border        без рамок вокруг клеток без ресурсов
  --no-res-border    без рамок вокруг клеток с ресурсами
  --recover          повторить несохранённые правки, которые окно этой кампании
                     сохранило в журнале и закрылось без сохранения: выводит
                     каждую запись и то, что больше не применимо; затем --write
                     сохраняет их, и журнал удаляется
</translation>
    </message>
</context>
<context>
    <name>TCliSession</name>
    <message>
        <source>--select: the region list has items 0 to %1, not %2.</source>
        <translation>--select: в списке регионов строки от 0 до %1, а не %2.</translation>
    </message>
    <message>
        <source>caravan-cli: &quot;%1&quot; is a hidden resource name: placed at %2,%3 but not written in the strategy lines.</source>
        <translation>caravan-cli: «%1» — скрытое имя ресурса: поставлен на %2,%3, но в строки стратегии не попадёт.</translation>
    </message>
    <message>
        <source>caravan-cli: writing a picture of %1 x %2 pixels (%3 MB) to %4</source>
        <translation>caravan-cli: запись рисунка %1 x %2 точек (%3 МБ) в %4</translation>
    </message>
    <message>
        <source>caravan-cli: %1 written: %2 resource lines kept, %3 removed, %4 added.</source>
        <translation>caravan-cli: %1 записан: строк ресурсов оставлено %2, удалено %3, добавлено %4.</translation>
    </message>
    <message>
        <source>caravan-cli: %1 not written: nothing changed (%2 resource lines kept, 0 removed, 0 added).</source>
        <translation>caravan-cli: %1 не записан: ничего не изменилось (строк ресурсов оставлено %2, удалено 0, добавлено 0).</translation>
    </message>
    <message>
        <source>Give --force to overwrite it (the version on disk is kept as .bak).</source>
        <translation>Чтобы перезаписать его, дайте --force (версия с диска сохранится как .bak).</translation>
    </message>
    <message>
        <source>--place: cell %1,%2 is off the map, whose columns are 0 to %3 and rows 0 to %4.</source>
        <translation>--place: клетка %1,%2 за пределами карты: столбцы от 0 до %3, строки от 0 до %4.</translation>
    </message>
    <message>
        <source>caravan-cli: not created, the campaign&apos;s type list lacks these types: %1</source>
        <translation>caravan-cli: не созданы, их нет в списке видов кампании: %1</translation>
    </message>
    <message>
        <source>--block: the strategy file has no resource quantity blocks.</source>
        <translation>--block: в файле стратегии нет блоков количеств ресурсов.</translation>
    </message>
    <message>
        <source>%1: the strategy file&apos;s resource lines carry no quantities.</source>
        <translation>%1: строки ресурсов файла стратегии не содержат количеств.</translation>
    </message>
    <message>
        <source>%1: quantities are not changed while only the block resource_quantity_disabled is used (--block).</source>
        <translation>%1: количества не меняются, пока используется только блок resource_quantity_disabled (--block).</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no resource name of resources.txt or of the campaign&apos;s descr_sm_resources.txt.</source>
        <translation>%1: имени ресурса «%2» нет ни в resources.txt, ни в descr_sm_resources.txt кампании.</translation>
    </message>
    <message>
        <source>--quantity: cell %1,%2 holds no &quot;%3&quot; in the block used.</source>
        <translation>--quantity: на клетке %1,%2 нет «%3» в используемом блоке.</translation>
    </message>
    <message>
        <source>--find: &quot;%1&quot; is no resource name of resources.txt or of the campaign&apos;s descr_sm_resources.txt.</source>
        <translation>--find: «%1» — не имя ресурса из resources.txt или из descr_sm_resources.txt кампании.</translation>
    </message>
    <message>
        <source>caravan-cli: warning: the campaign&apos;s type list (descr_sm_resources.txt) does not list &quot;%1&quot;: placed at %2,%3, but the game stops at start on a resource line of a type it does not know.</source>
        <translation>caravan-cli: предупреждение: в списке типов кампании (descr_sm_resources.txt) нет «%1»: поставлен на %2,%3, но игра останавливается при запуске на строке ресурса неизвестного ей типа.</translation>
    </message>
    <message>
        <source>--region-resource: descr_regions.txt describes no region &quot;%1&quot;.</source>
        <translation>--region-resource: в descr_regions.txt нет региона «%1».</translation>
    </message>
    <message numerus="yes">
        <source>caravan-cli: %1 written: %n resource line(s) changed.</source>
        <translation>
            <numerusform>caravan-cli: %1 записан: изменено строк ресурсов: %n.</numerusform>
            <numerusform>caravan-cli: %1 записан: изменено строк ресурсов: %n.</numerusform>
            <numerusform>caravan-cli: %1 записан: изменено строк ресурсов: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>caravan-cli: no journal of unsaved edits is kept for this campaign.</source>
        <translation>caravan-cli: журнала несохранённых правок для этой кампании нет.</translation>
    </message>
    <message numerus="yes">
        <source>Journal %1, begun %2: %n edit(s) in effect.</source>
        <translation>
            <numerusform>Журнал %1, начат %2: действует %n правка.</numerusform>
            <numerusform>Журнал %1, начат %2: действуют %n правки.</numerusform>
            <numerusform>Журнал %1, начат %2: действуют %n правок.</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
</context>
<context>
    <name>TColorBox</name>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебристый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лайм</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>MoneyGreen</source>
        <translation>Светло-зелёный</translation>
    </message>
    <message>
        <source>SkyBlue</source>
        <translation>Небесный</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Кремовый</translation>
    </message>
    <message>
        <source>MedGray</source>
        <translation>Средне-серый</translation>
    </message>
    <message>
        <source>ScrollBar</source>
        <translation>Полоса прокрутки</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон рабочего стола</translation>
    </message>
    <message>
        <source>ActiveCaption</source>
        <translation>Заголовок активного окна</translation>
    </message>
    <message>
        <source>InactiveCaption</source>
        <translation>Заголовок неактивного окна</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>WindowFrame</source>
        <translation>Рамка окна</translation>
    </message>
    <message>
        <source>MenuText</source>
        <translation>Текст меню</translation>
    </message>
    <message>
        <source>WindowText</source>
        <translation>Текст окна</translation>
    </message>
    <message>
        <source>CaptionText</source>
        <translation>Текст заголовка</translation>
    </message>
    <message>
        <source>ActiveBorder</source>
        <translation>Граница активного окна</translation>
    </message>
    <message>
        <source>InactiveBorder</source>
        <translation>Граница неактивного окна</translation>
    </message>
    <message>
        <source>AppWorkSpace</source>
        <translation>Рабочая область</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Выделение</translation>
    </message>
    <message>
        <source>HighlightText</source>
        <translation>Выделенный текст</translation>
    </message>
    <message>
        <source>BtnFace</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>BtnShadow</source>
        <translation>Тень кнопки</translation>
    </message>
    <message>
        <source>GrayText</source>
        <translation>Недоступный текст</translation>
    </message>
    <message>
        <source>BtnText</source>
        <translation>Текст кнопки</translation>
    </message>
    <message>
        <source>InactiveCaptionText</source>
        <translation>Текст заголовка неактивного окна</translation>
    </message>
    <message>
        <source>BtnHighlight</source>
        <translation>Блик кнопки</translation>
    </message>
    <message>
        <source>3DDkShadow</source>
        <translation>Тёмная тень объёма</translation>
    </message>
    <message>
        <source>3DLight</source>
        <translation>Свет объёма</translation>
    </message>
    <message>
        <source>InfoText</source>
        <translation>Текст подсказки</translation>
    </message>
    <message>
        <source>InfoBk</source>
        <translation>Фон подсказки</translation>
    </message>
    <message>
        <source>HotLight</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>GradientActiveCaption</source>
        <translation>Градиент активного заголовка</translation>
    </message>
    <message>
        <source>GradientInactiveCaption</source>
        <translation>Градиент неактивного заголовка</translation>
    </message>
    <message>
        <source>MenuHighlight</source>
        <translation>Выделение меню</translation>
    </message>
    <message>
        <source>MenuBar</source>
        <translation>Строка меню</translation>
    </message>
</context>
<context>
    <name>TEconomyPage</name>
    <message>
        <source>The table was not saved: %1 would replace %2, which the campaign or the program reads.</source>
        <translation>Таблица не сохранена: %1 заменил бы %2, который читает кампания или программа.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Сохранено в %1.</translation>
    </message>
    <message>
        <source>Filter by region, settlement or resource</source>
        <translation>Отбор по региону, поселению или ресурсу</translation>
    </message>
    <message>
        <source>Save CSV...</source>
        <translation>Сохранить CSV...</translation>
    </message>
    <message>
        <source>Totals per type</source>
        <translation>Итоги по типам</translation>
    </message>
    <message>
        <source>The table was not saved: the folder already has %1, whose name differs from %2 only in letter case, and Windows would take the two for one file. Save it under another name, or under that very name to replace it.</source>
        <translation>Таблица не сохранена: в папке уже есть %1, имя которого отличается от %2 только регистром букв, и Windows приняла бы их за один файл. Сохраните её под другим именем или под тем самым, чтобы заменить его.</translation>
    </message>
    <message>
        <source>Choose a region in the table to see what each neighbour pays it.</source>
        <translation>Выберите регион в таблице, чтобы увидеть, сколько платит ему каждый сосед.</translation>
    </message>
    <message>
        <source>Roads:</source>
        <translation>Дороги:</translation>
    </message>
    <message>
        <source>trade rights</source>
        <translation>торговые права</translation>
    </message>
    <message>
        <source>Where one more pays most:</source>
        <translation>Где ещё один принесёт больше всего:</translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open campaign folder...</source>
        <translation>Открыть папку кампании...</translation>
    </message>
    <message>
        <source>Game folder...</source>
        <translation>Папка игры...</translation>
    </message>
    <message>
        <source>The game&apos;s folder: a campaign without a type list of its own uses the game&apos;s data/descr_sm_resources.txt</source>
        <translation>Папка игры: кампания без своего списка видов берёт data/descr_sm_resources.txt игры</translation>
    </message>
    <message>
        <source>Open region picture...</source>
        <translation>Открыть рисунок регионов...</translation>
    </message>
    <message>
        <source>Save picture...</source>
        <translation>Сохранить рисунок...</translation>
    </message>
    <message>
        <source>Save resources</source>
        <translation>Сохранить ресурсы</translation>
    </message>
    <message>
        <source>Backups...</source>
        <translation>Резервные копии...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Go to cell...</source>
        <translation>Перейти к клетке...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Обзорная карта</translation>
    </message>
    <message>
        <source>The whole campaign small in a corner of the map; a click there shows that place</source>
        <translation>Вся кампания в уменьшенном виде в углу карты; щелчок по ней показывает это место</translation>
    </message>
    <message>
        <source>Regions having...</source>
        <translation>Регионы с ресурсом...</translation>
    </message>
    <message>
        <source>Tints the regions whose resource line in descr_regions.txt holds a name</source>
        <translation>Окрашивает регионы, в строке ресурсов которых в descr_regions.txt есть имя</translation>
    </message>
    <message>
        <source>Resource icons</source>
        <translation>Значки ресурсов</translation>
    </message>
    <message>
        <source>At 16 pixels a cell and more, each resource is drawn as its type&apos;s icon</source>
        <translation>При масштабе от 16 точек на клетку каждый ресурс рисуется значком своего типа</translation>
    </message>
    <message>
        <source>Show all of the chosen type</source>
        <translation>Показать все выбранного типа</translation>
    </message>
    <message>
        <source>Next found</source>
        <translation>Следующий найденный</translation>
    </message>
    <message>
        <source>Previous found</source>
        <translation>Предыдущий найденный</translation>
    </message>
    <message>
        <source>Hide the found marks</source>
        <translation>Скрыть отметки найденного</translation>
    </message>
    <message>
        <source>With quantities</source>
        <translation>с количествами</translation>
    </message>
    <message>
        <source>The block resource_quantity_enabled, read when the game&apos;s resource quantities are on</source>
        <translation>Блок resource_quantity_enabled, который игра читает, когда количества ресурсов включены</translation>
    </message>
    <message>
        <source>Without quantities</source>
        <translation>без количеств</translation>
    </message>
    <message>
        <source>The block resource_quantity_disabled, read when they are off</source>
        <translation>Блок resource_quantity_disabled, который игра читает, когда они выключены</translation>
    </message>
    <message>
        <source>Both blocks</source>
        <translation>оба блока</translation>
    </message>
    <message>
        <source>The map shows the block with quantities; edits go into both blocks</source>
        <translation>Карта показывает блок с количествами; правки идут в оба блока</translation>
    </message>
    <message>
        <source>Quantity up</source>
        <translation>Количество +1</translation>
    </message>
    <message>
        <source>Quantity down</source>
        <translation>Количество −1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>About Caravan...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Block: %1</source>
        <translation>Блок: %1</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Map</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ресурсы</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Экономика</translation>
    </message>
    <message>
        <source>Unsaved edits</source>
        <translation>Есть несохранённые правки</translation>
    </message>
    <message>
        <source>The resources have edits not saved into descr_strat.txt. Save them before closing?</source>
        <translation>Правки ресурсов не сохранены в descr_strat.txt. Сохранить их перед закрытием?</translation>
    </message>
    <message>
        <source>Requirements</source>
        <translation>Требования</translation>
    </message>
</context>
<context>
    <name>TMap</name>
    <message>
        <source>All regions</source>
        <translation>Все регионы</translation>
    </message>
    <message>
        <source>Region %1</source>
        <translation>Регион №%1</translation>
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
        <translation>Сухопутная торговля от 0 до %1:</translation>
    </message>
    <message>
        <source>Regions having %1: %2</source>
        <translation>Регионы с %1: %2</translation>
    </message>
    <message>
        <source>Land trade tint</source>
        <translation>Оттенок сухопутной торговли</translation>
    </message>
    <message>
        <source>Each described land region tinted by the land trade it earns, pale for little, dark red for the most</source>
        <translation>Каждый описанный сухопутный регион окрашен по своей сухопутной торговле: бледно — мало, тёмно-красным — больше всех</translation>
    </message>
    <message>
        <source>Regions able to meet %1 (%2, %3): %4</source>
        <translation>Регионы, способные выполнить %1 (%2, %3): %4</translation>
    </message>
</context>
<context>
    <name>TMapView</name>
    <message>
        <source>&quot;%1&quot; names no cell: type X,Y, for example 12,34.</source>
        <translation>«%1» — не клетка: введите X,Y, например 12,34.</translation>
    </message>
    <message>
        <source>The map has no cell %1: it is %2 x %3 cells.</source>
        <translation>На карте нет клетки %1: в ней %2 x %3 клеток.</translation>
    </message>
</context>
<context>
    <name>TOptionsBar</name>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Resources...</source>
        <translation>Ресурсы...</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Количество:</translation>
    </message>
    <message>
        <source>The quantity of new resources in a strategy file whose lines carry one; over a cell + and - change it, a double click edits it</source>
        <translation>Количество новых ресурсов в файле стратегии, строки которого его содержат; над клеткой его меняют + и -, двойной щелчок открывает правку</translation>
    </message>
    <message>
        <source>Frame colour</source>
        <translation>Цвет рамки</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>рамка</translation>
    </message>
    <message>
        <source>Resource colour</source>
        <translation>Цвет ресурса</translation>
    </message>
    <message>
        <source>Cursor colour</source>
        <translation>Цвет курсора</translation>
    </message>
    <message>
        <source>Selection colour</source>
        <translation>Цвет выделения</translation>
    </message>
</context>
<context>
    <name>TPaletteBox</name>
    <message>
        <source>select</source>
        <translation>select (Выбор)</translation>
    </message>
    <message>
        <source>eraser</source>
        <translation>eraser (Ластик)</translation>
    </message>
    <message>
        <source>brush</source>
        <translation>brush (Кисть)</translation>
    </message>
    <message>
        <source>sea</source>
        <translation>sea (Море)</translation>
    </message>
    <message>
        <source>city</source>
        <translation>city (Город)</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port (Порт)</translation>
    </message>
    <message>
        <source>Left or right click: empty the cell.</source>
        <translation>Левая или правая кнопка: очистить клетку.</translation>
    </message>
    <message>
        <source>Left click: place %1; right click: empty the cell.</source>
        <translation>Левая кнопка: поставить %1; правая: очистить клетку.</translation>
    </message>
    <message>
        <source>Left click: select the cell; right click: empty it.</source>
        <translation>Левая кнопка: выбрать клетку; правая: очистить её.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Hide the found marks</source>
        <translation>Скрыть отметки найденного</translation>
    </message>
    <message>
        <source>Mark every placed resource of the chosen type on the map; F3 and Shift+F3 step through them</source>
        <translation>Отметить на карте все размещённые ресурсы выбранного типа; F3 и Shift+F3 — переход по ним</translation>
    </message>
    <message>
        <source>only the campaign&apos;s types</source>
        <translation>только типы кампании</translation>
    </message>
    <message>
        <source>Show in the palette only the types the campaign lists in descr_sm_resources.txt</source>
        <translation>Показывать в палитре только типы, которые кампания перечисляет в descr_sm_resources.txt</translation>
    </message>
</context>
<context>
    <name>TRegionResourcesBox</name>
    <message>
        <source>visible</source>
        <translation>видимый</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>скрытый</translation>
    </message>
    <message>
        <source>not declared</source>
        <translation>не объявлен</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Neither the type list nor the hidden_resources line of export_descr_buildings.txt declares it: the game may crash at start.</source>
        <translation>Его не объявляет ни список типов, ни строка hidden_resources в export_descr_buildings.txt: игра может упасть при запуске.</translation>
    </message>
    <message>
        <source>Select regions in the list to see their resource lines.</source>
        <translation>Выберите регионы в списке, чтобы увидеть их строки ресурсов.</translation>
    </message>
    <message>
        <source>The selected regions have no block in descr_regions.txt.</source>
        <translation>У выбранных регионов нет блока в descr_regions.txt.</translation>
    </message>
    <message>
        <source>The selected regions&apos; blocks have no resource line: the line after the colour is the triumph value.</source>
        <translation>В блоках выбранных регионов нет строки ресурсов: после цвета стоит значение триумфа.</translation>
    </message>
    <message>
        <source>The resource lines of the selected regions say none.</source>
        <translation>В строках ресурсов выбранных регионов стоит none.</translation>
    </message>
    <message>
        <source>No line changed: the selected regions&apos; lines are so already.</source>
        <translation>Ни одна строка не изменилась: у выбранных регионов уже так.</translation>
    </message>
    <message>
        <source>Region resources</source>
        <translation>Ресурсы регионов</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Selected regions</source>
        <translation>Выбранных регионов</translation>
    </message>
    <message>
        <source>A resource name</source>
        <translation>Имя ресурса</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Adds the name to the resource lines of the selected regions</source>
        <translation>Добавляет имя в строки ресурсов выбранных регионов</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Takes the name picked above off the selected regions&apos; lines</source>
        <translation>Убирает выбранное выше имя из строк выбранных регионов</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Puts the name typed in the place of the name picked above</source>
        <translation>Ставит введённое имя на место выбранного выше</translation>
    </message>
    <message>
        <source>Tint the regions having:</source>
        <translation>Окрасить регионы с ресурсом:</translation>
    </message>
    <message>
        <source>the level</source>
        <translation>уровень</translation>
    </message>
    <message>
        <source>closes %1</source>
        <translation>закрывает %1</translation>
    </message>
    <message>
        <source>Unlocks</source>
        <translation>Открывает</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Здание</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Regions able</source>
        <translation>Могут регионов</translation>
    </message>
    <message>
        <source>How many described regions can meet the requirement: its resource terms hold there, and its other terms (factions, events, buildings) may</source>
        <translation>Сколько описанных регионов могут выполнить требование: его условия о ресурсах там выполнены, а прочие (фракции, события, здания) могут быть выполнены</translation>
    </message>
    <message numerus="yes">
        <source>%1 — %2, level %3: %n region(s)</source>
        <translation>
            <numerusform>%1 — %2, уровень %3: %n регион</numerusform>
            <numerusform>%1 — %2, уровень %3: %n региона</numerusform>
            <numerusform>%1 — %2, уровень %3: %n регионов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removing &quot;%1&quot; leaves %n requirement(s) of export_descr_buildings.txt unmet in regions that meet them now. Remove it?</source>
        <translation>
            <numerusform>Удаление «%1» оставит %n требование export_descr_buildings.txt невыполненным в регионах, которые выполняют его сейчас. Удалить?</numerusform>
            <numerusform>Удаление «%1» оставит %n требования export_descr_buildings.txt невыполненными в регионах, которые выполняют их сейчас. Удалить?</numerusform>
            <numerusform>Удаление «%1» оставит %n требований export_descr_buildings.txt невыполненными в регионах, которые выполняют их сейчас. Удалить?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replacing &quot;%1&quot; with &quot;%2&quot; leaves %n requirement(s) of export_descr_buildings.txt unmet in regions that meet them now. Replace it?</source>
        <translation>
            <numerusform>Замена «%1» на «%2» оставит %n требование export_descr_buildings.txt невыполненным в регионах, которые выполняют его сейчас. Заменить?</numerusform>
            <numerusform>Замена «%1» на «%2» оставит %n требования export_descr_buildings.txt невыполненными в регионах, которые выполняют их сейчас. Заменить?</numerusform>
            <numerusform>Замена «%1» на «%2» оставит %n требований export_descr_buildings.txt невыполненными в регионах, которые выполняют их сейчас. Заменить?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TRegionsPage</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>resources</source>
        <translation>ресурсов</translation>
    </message>
    <message>
        <source>unique</source>
        <translation>уникальных</translation>
    </message>
    <message>
        <source>except silk</source>
        <translation>кроме шелка</translation>
    </message>
    <message>
        <source>Create the resources missing from the map</source>
        <translation>Создать отсутствующие на карте ресурсы</translation>
    </message>
    <message>
        <source>Filter regions</source>
        <translation>Фильтр регионов</translation>
    </message>
    <message>
        <source>Not created, the campaign&apos;s type list lacks these types: %1</source>
        <translation>Не созданы, их нет в списке видов кампании: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n resource(s) placed.</source>
        <translation>
            <numerusform>Поставлен %n ресурс.</numerusform>
            <numerusform>Поставлено %n ресурса.</numerusform>
            <numerusform>Поставлено %n ресурсов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected row(s) left out: the sea and colours that descr_regions.txt does not describe get no resources.</source>
        <translation>
            <numerusform>Пропущена %n выбранная строка: море и цвета, которых нет в descr_regions.txt, ресурсов не получают.</numerusform>
            <numerusform>Пропущены %n выбранные строки: море и цвета, которых нет в descr_regions.txt, ресурсов не получают.</numerusform>
            <numerusform>Пропущено %n выбранных строк: море и цвета, которых нет в descr_regions.txt, ресурсов не получают.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TRequirementsPage</name>
    <message>
        <source>The campaign has no export_descr_buildings.txt beside it, in the mod&apos;s data folder or in the game folder.</source>
        <translation>У кампании нет export_descr_buildings.txt ни рядом, ни в папке data мода, ни в папке игры.</translation>
    </message>
    <message>
        <source>%1 requirement(s) of %2 name resources; %3 shown.</source>
        <translation>Требований с ресурсами в %2: %1; показано: %3.</translation>
    </message>
    <message>
        <source>Only those no region can meet</source>
        <translation>Только те, что не может выполнить ни один регион</translation>
    </message>
</context>
<context>
    <name>TRequirementsTableModel</name>
    <message>
        <source>Building</source>
        <translation>Здание</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Gates</source>
        <translation>Открывает</translation>
    </message>
    <message>
        <source>Requires</source>
        <translation>Требует</translation>
    </message>
    <message>
        <source>Regions able</source>
        <translation>Могут регионов</translation>
    </message>
</context>
<context>
    <name>TResourceTool</name>
    <message>
        <source>Quantities are changed in a strategy file whose lines carry them, while the block with quantities is shown.</source>
        <translation>Количества меняются в файле стратегии, строки которого их содержат, пока показан блок с количествами.</translation>
    </message>
    <message>
        <source>Quantity of %1 on cell %2:</source>
        <translation>Количество %1 на клетке %2:</translation>
    </message>
    <message>
        <source>%1 stands on this cell already.</source>
        <translation>%1 уже стоит на этой клетке.</translation>
    </message>
    <message>
        <source>No region here: nothing placed.</source>
        <translation>Здесь нет региона: ничего не поставлено.</translation>
    </message>
    <message>
        <source>%1 is a hidden type: it stays on the map but is not written into descr_strat.txt.</source>
        <translation>%1 — скрытый вид: он остаётся на карте, но в descr_strat.txt не записывается.</translation>
    </message>
    <message>
        <source>%1 placed on a sea cell: the game wants resources on land.</source>
        <translation>%1 поставлен на клетку моря: игра ждёт ресурсы на суше.</translation>
    </message>
    <message numerus="yes">
        <source>%1 placed on a cell with %n other resource(s): the map shows only the last.</source>
        <translation>
            <numerusform>%1 поставлен на клетку, где уже есть %n ресурс: карта показывает только последний.</numerusform>
            <numerusform>%1 поставлен на клетку, где уже есть %n ресурса: карта показывает только последний.</numerusform>
            <numerusform>%1 поставлен на клетку, где уже есть %n ресурсов: карта показывает только последний.</numerusform>
        </translation>
    </message>
    <message>
        <source>The campaign&apos;s type list (descr_sm_resources.txt) does not list %1. The game stops at start on a resource line of a type it does not know. Place %1 anyway?</source>
        <translation>В списке типов кампании (descr_sm_resources.txt) нет %1. Игра останавливается при запуске на строке ресурса неизвестного ей типа. Всё равно поставить %1?</translation>
    </message>
    <message>
        <source>%1 not placed: the campaign&apos;s type list lacks it.</source>
        <translation>%1 не поставлен: его нет в списке типов кампании.</translation>
    </message>
</context>
<context>
    <name>TStratReport</name>
    <message>
        <source>Number error in file &quot;%1&quot; at line %2:</source>
        <translation>Ошибка чтения числа в файле &quot;%1&quot; в строке %2:</translation>
    </message>
    <message>
        <source>Format error in file &quot;%1&quot; at line %2:</source>
        <translation>Ошибка формата в файле &quot;%1&quot; в строке %2:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid whole number.</source>
        <translation>&quot;%1&quot; не является корректным целым числом.</translation>
    </message>
</context>
<context>
    <name>TTextsWindow</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TTypeFinder</name>
    <message>
        <source>Choose a resource type in the palette first.</source>
        <translation>Сначала выберите тип ресурса в палитре.</translation>
    </message>
    <message>
        <source>%1: none placed on the map.</source>
        <translation>%1: на карте нет ни одного.</translation>
    </message>
    <message>
        <source>%1: %2 placed on the map, marked; F3 and Shift+F3 step through them.</source>
        <translation>%1: на карте %2, отмечены; F3 и Shift+F3 — переход по ним.</translation>
    </message>
    <message>
        <source>Nothing to step through: choose a type in the palette and &quot;Show all&quot; first.</source>
        <translation>Переходить не по чему: сначала выберите тип в палитре и нажмите «Показать все».</translation>
    </message>
    <message>
        <source>%1: %2 of %3, cell %4.</source>
        <translation>%1: %2 из %3, клетка %4.</translation>
    </message>
</context>
<context>
    <name>Trade</name>
    <message>
        <source>%1 borders no described land region: it earns no land trade.</source>
        <translation>%1 не граничит ни с одним описанным сухопутным регионом: сухопутной торговли нет.</translation>
    </message>
    <message>
        <source>%1 earns %2 in land trade:</source>
        <translation>%1 получает от сухопутной торговли %2:</translation>
    </message>
    <message>
        <source>from %1: %2 (goods %3: %4; population %5)</source>
        <translation>от %1: %2 (товары %3: %4; население %5)</translation>
    </message>
    <message>
        <source>none it lacks</source>
        <translation>нет таких, которых ему не хватает</translation>
    </message>
    <message>
        <source>Land trade as the game pays it, with roads of level %1 and trade rights between all owners, no governor, no trade buildings, no war, plague or siege.</source>
        <translation>Сухопутная торговля, как её платит игра: дороги уровня %1, торговые права между всеми владельцами, без наместника, торговых зданий, войны, чумы и осады.</translation>
    </message>
    <message>
        <source>Land trade as the game pays it, with roads of level %1 and no trade rights between the owners, no governor, no trade buildings, no war, plague or siege.</source>
        <translation>Сухопутная торговля, как её платит игра: дороги уровня %1, без торговых прав между владельцами, без наместника, торговых зданий, войны, чумы и осады.</translation>
    </message>
    <message>
        <source>Sea trade is not estimated: it depends on fleets and the distances between ports, which the campaign&apos;s files do not hold.</source>
        <translation>Морская торговля не оценивается: она зависит от флотов и расстояний между портами, которых нет в файлах кампании.</translation>
    </message>
    <message>
        <source>Placing %1 here changes no land trade.</source>
        <translation>Если поставить %1 здесь, сухопутная торговля не изменится.</translation>
    </message>
    <message>
        <source>Placing %1 here: %2; net %3</source>
        <translation>Если поставить %1 здесь: %2; итого %3</translation>
    </message>
</context>
<context>
    <name>caravan</name>
    <message>
        <source>--lang wants one of %1, not &quot;%2&quot;.</source>
        <translation>--lang: нужен один из языков %1, а не «%2».</translation>
    </message>
</context>
</TS>
