#!/usr/bin/env python3
"""Writes the daily puzzle's packaged card content: the route "MetaRoute" (the cards in the order
they are given, each with the progress it needs), the texts "MetaLocalization" (title, description
and subtitle of every card, in English and in each of the game's other languages), one generated
picture per card ("Images/<id>") and the common fallback picture ("DailyCards/dailycardfallback"). The pictures are the background
generator's scenery (a sky, hills, a sun or moon) in a hue and time of day of each card's own. It
also draws the daily popup's owl ("DailyCards/owl") and the light pattern of its breast
("DailyCards/owlpattern").

The same route, texts and pictures are also the downloadable bundles a bundle server hands out in
the folder "DailyAssetBundles": "metaroute" and "metalocalization" (the JSON texts of the packaged
files) and one picture per card named by its id. --bundles writes them into a server's root, in the
SDK's layout (its platform folders, android/DailyAssetBundles/<name> and ios/DailyAssetBundles/<name>,
under the address the remote setting "CRV_asset_bundle" names) and in the alternative source's
(AssetBundles/android/dailyassetbundles/<name>); change the cards here, write both, and a player
whose game finds the server gets the new route and texts without a new release.

    python3 tools/make_daily_cards.py            # into content/
    python3 tools/make_daily_cards.py --check    # fails when content/ differs from what it would write
    python3 tools/make_daily_cards.py --bundles SERVER_ROOT
"""

import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from levelgen import backgrounds, pictures  # noqa: E402
from levelgen.contentfiles import report, write_or_check  # noqa: E402
from levelgen.pictures import clamp, edge, glow, over  # noqa: E402
from levelgen.sdkjson import dumps  # noqa: E402

# (id, required progress, category, title, description, subtitle, hue, time of day)
CARDS = [
    (101, 10, 0, "The Lantern Owl", "She keeps a small light for travellers lost after dusk.", "Keeper of the path", 32, 3),
    (102, 12, 0, "The Reed Heron", "Patient as the river, it waits where the water is calm.", "Of the slow river", 190, 1),
    (103, 15, 1, "The Paper Crane", "Folded from a wish, it flies only on still mornings.", "A thousand folds", 350, 0),
    (104, 15, 1, "The Moss Tortoise", "A garden grows on its shell; it has never been in a hurry.", "Old as the hills", 110, 2),
    (105, 18, 2, "The Snow Hare", "It leaves no tracks, only a trail of quiet.", "Winter's messenger", 210, 4),
    (106, 18, 2, "The Copper Fox", "It trades riddles for bread at the edge of the market.", "The clever one", 20, 2),
    (107, 20, 0, "The Star Moth", "Drawn to the moon, it maps the night in silver dust.", "Night wanderer", 260, 4),
    (108, 20, 1, "The Tide Otter", "It keeps a favourite stone and shows it to no one.", "Friend of the shore", 175, 1),
    (109, 22, 2, "The Ember Finch", "Its song warms a room better than any fire.", "Hearth singer", 8, 3),
    (110, 22, 0, "The Cloud Whale", "It swims above the valley and rains where it is needed.", "High and gentle", 220, 0),
    (111, 25, 1, "The Ivy Deer", "Where it steps, the spring comes a little earlier.", "Spring's first guest", 95, 1),
    (112, 25, 2, "The Night Owl", "The last card of the path: wise, awake, and waiting for you.", "Wisdom at midnight", 240, 4),
]

# The cards' texts in the game's other languages: (title, description, subtitle) per card, in the
# order of CARDS.
TRANSLATIONS = {
    "German": [
        ("Die Laterneneule", "Sie hält ein kleines Licht für Reisende, die sich nach der Dämmerung verirrt haben.", "Hüterin des Pfades"),
        ("Der Schilfreiher", "Geduldig wie der Fluss wartet er dort, wo das Wasser ruhig ist.", "Vom langsamen Fluss"),
        ("Der Papierkranich", "Aus einem Wunsch gefaltet, fliegt er nur an stillen Morgen.", "Tausend Falten"),
        ("Die Moosschildkröte", "Auf ihrem Panzer wächst ein Garten; sie hatte es nie eilig.", "Alt wie die Berge"),
        ("Der Schneehase", "Er hinterlässt keine Spuren, nur eine Spur der Stille.", "Bote des Winters"),
        ("Der Kupferfuchs", "Am Rand des Marktes tauscht er Rätsel gegen Brot.", "Der Schlaue"),
        ("Die Sternenmotte", "Vom Mond angezogen, zeichnet sie die Nacht in Silberstaub.", "Nachtwanderin"),
        ("Der Gezeitenotter", "Er hat einen Lieblingsstein und zeigt ihn niemandem.", "Freund des Ufers"),
        ("Der Glutfink", "Sein Lied wärmt einen Raum besser als jedes Feuer.", "Sänger am Herd"),
        ("Der Wolkenwal", "Er schwimmt über dem Tal und regnet dort, wo es nötig ist.", "Hoch und sanft"),
        ("Der Efeuhirsch", "Wo er hintritt, kommt der Frühling ein wenig früher.", "Erster Gast des Frühlings"),
        ("Die Nachteule", "Die letzte Karte des Pfades: weise, wach und wartet auf dich.", "Weisheit um Mitternacht"),
    ],
    "French": [
        ("La Chouette à la lanterne", "Elle garde une petite lumière pour les voyageurs égarés après le crépuscule.", "Gardienne du chemin"),
        ("Le Héron des roseaux", "Patient comme la rivière, il attend là où l'eau est calme.", "De la rivière lente"),
        ("La Grue de papier", "Pliée à partir d'un vœu, elle ne vole que les matins paisibles.", "Mille plis"),
        ("La Tortue de mousse", "Un jardin pousse sur sa carapace ; elle n'a jamais été pressée.", "Vieille comme le monde"),
        ("Le Lièvre des neiges", "Il ne laisse aucune trace, seulement un sillage de silence.", "Messager de l'hiver"),
        ("Le Renard cuivré", "Il échange des énigmes contre du pain au bord du marché.", "Le malin"),
        ("Le Papillon étoilé", "Attiré par la lune, il dessine la nuit en poussière d'argent.", "Vagabond de la nuit"),
        ("La Loutre des marées", "Elle garde un caillou préféré et ne le montre à personne.", "Amie du rivage"),
        ("Le Pinson de braise", "Son chant réchauffe une pièce mieux que n'importe quel feu.", "Chanteur du foyer"),
        ("La Baleine des nuages", "Elle nage au-dessus de la vallée et fait pleuvoir là où il le faut.", "Haute et douce"),
        ("Le Cerf de lierre", "Là où il passe, le printemps arrive un peu plus tôt.", "Premier invité du printemps"),
        ("La Chouette de nuit", "La dernière carte du chemin : sage, éveillée, et elle t'attend.", "Sagesse de minuit"),
    ],
    "Spanish": [
        ("La Lechuza del farol", "Guarda una pequeña luz para los viajeros perdidos tras el anochecer.", "Guardiana del camino"),
        ("La Garza de los juncos", "Paciente como el río, espera donde el agua está en calma.", "Del río lento"),
        ("La Grulla de papel", "Plegada a partir de un deseo, solo vuela en mañanas tranquilas.", "Mil pliegues"),
        ("La Tortuga de musgo", "Un jardín crece sobre su caparazón; nunca ha tenido prisa.", "Vieja como las colinas"),
        ("La Liebre de las nieves", "No deja huellas, solo un rastro de silencio.", "Mensajera del invierno"),
        ("El Zorro de cobre", "Cambia acertijos por pan a la orilla del mercado.", "El astuto"),
        ("La Polilla estelar", "Atraída por la luna, dibuja la noche con polvo de plata.", "Viajera nocturna"),
        ("La Nutria de la marea", "Guarda una piedra favorita y no se la enseña a nadie.", "Amiga de la orilla"),
        ("El Pinzón de brasa", "Su canto calienta una habitación mejor que cualquier fuego.", "Cantor del hogar"),
        ("La Ballena de nube", "Nada sobre el valle y hace llover donde hace falta.", "Alta y serena"),
        ("El Ciervo de hiedra", "Donde pisa, la primavera llega un poco antes.", "Primer invitado de la primavera"),
        ("El Búho nocturno", "La última carta del camino: sabio, despierto y esperándote.", "Sabiduría de medianoche"),
    ],
    "Italian": [
        ("La Civetta della lanterna", "Custodisce una piccola luce per i viaggiatori smarriti dopo il tramonto.", "Custode del sentiero"),
        ("L'Airone dei canneti", "Paziente come il fiume, aspetta dove l'acqua è calma.", "Del fiume lento"),
        ("La Gru di carta", "Piegata da un desiderio, vola solo nelle mattine tranquille.", "Mille pieghe"),
        ("La Tartaruga di muschio", "Sul suo guscio cresce un giardino; non ha mai avuto fretta.", "Vecchia come le colline"),
        ("La Lepre delle nevi", "Non lascia impronte, solo una scia di silenzio.", "Messaggera dell'inverno"),
        ("La Volpe di rame", "Scambia indovinelli con il pane ai margini del mercato.", "La furba"),
        ("La Falena stellata", "Attratta dalla luna, disegna la notte con polvere d'argento.", "Viandante notturna"),
        ("La Lontra delle maree", "Tiene una pietra preferita e non la mostra a nessuno.", "Amica della riva"),
        ("Il Fringuello di brace", "Il suo canto scalda una stanza meglio di qualsiasi fuoco.", "Cantore del focolare"),
        ("La Balena delle nuvole", "Nuota sopra la valle e fa piovere dove serve.", "Alta e gentile"),
        ("Il Cervo d'edera", "Dove mette piede, la primavera arriva un po' prima.", "Primo ospite della primavera"),
        ("Il Gufo della notte", "L'ultima carta del sentiero: saggio, sveglio e ti aspetta.", "Saggezza di mezzanotte"),
    ],
    "Portuguese": [
        ("A Coruja da lanterna", "Ela guarda uma pequena luz para viajantes perdidos depois do anoitecer.", "Guardiã do caminho"),
        ("A Garça dos juncos", "Paciente como o rio, espera onde a água é calma.", "Do rio lento"),
        ("O Grou de papel", "Dobrado a partir de um desejo, só voa em manhãs tranquilas.", "Mil dobras"),
        ("A Tartaruga de musgo", "Um jardim cresce em seu casco; ela nunca teve pressa.", "Velha como as colinas"),
        ("A Lebre da neve", "Não deixa pegadas, só um rastro de silêncio.", "Mensageira do inverno"),
        ("A Raposa de cobre", "Ela troca enigmas por pão na beira da feira.", "A esperta"),
        ("A Mariposa estelar", "Atraída pela lua, ela desenha a noite com poeira de prata.", "Andarilha da noite"),
        ("A Lontra da maré", "Ela guarda uma pedra favorita e não a mostra a ninguém.", "Amiga da praia"),
        ("O Tentilhão de brasa", "Seu canto aquece um cômodo melhor que qualquer fogo.", "Cantor da lareira"),
        ("A Baleia das nuvens", "Ela nada sobre o vale e faz chover onde é preciso.", "Alta e gentil"),
        ("O Cervo de hera", "Onde ele pisa, a primavera chega um pouco mais cedo.", "Primeiro convidado da primavera"),
        ("A Coruja da noite", "A última carta do caminho: sábia, acordada e esperando por você.", "Sabedoria da meia-noite"),
    ],
    "PortuguesePortugal": [
        ("A Coruja da lanterna", "Guarda uma pequena luz para os viajantes perdidos depois do anoitecer.", "Guardiã do caminho"),
        ("A Garça dos juncos", "Paciente como o rio, espera onde a água está calma.", "Do rio lento"),
        ("O Grou de papel", "Dobrado a partir de um desejo, só voa em manhãs serenas.", "Mil dobras"),
        ("A Tartaruga de musgo", "Cresce um jardim na sua carapaça; nunca teve pressa.", "Velha como os montes"),
        ("A Lebre das neves", "Não deixa pegadas, apenas um rasto de silêncio.", "Mensageira do inverno"),
        ("A Raposa de cobre", "Troca adivinhas por pão à beira do mercado.", "A esperta"),
        ("A Traça estelar", "Atraída pela lua, desenha a noite com pó de prata.", "Viajante da noite"),
        ("A Lontra da maré", "Guarda uma pedra preferida e não a mostra a ninguém.", "Amiga da costa"),
        ("O Tentilhão de brasa", "O seu canto aquece uma divisão melhor do que qualquer lareira.", "Cantor do lar"),
        ("A Baleia das nuvens", "Nada sobre o vale e faz chover onde é preciso.", "Alta e serena"),
        ("O Veado de hera", "Por onde passa, a primavera chega um pouco mais cedo.", "Primeiro convidado da primavera"),
        ("A Coruja da noite", "A última carta do caminho: sábia, desperta e à tua espera.", "Sabedoria da meia-noite"),
    ],
    "Polish": [
        ("Sowa z latarnią", "Trzyma małe światło dla wędrowców zagubionych po zmierzchu.", "Strażniczka ścieżki"),
        ("Czapla z trzcin", "Cierpliwa jak rzeka, czeka tam, gdzie woda jest spokojna.", "Z leniwej rzeki"),
        ("Papierowy żuraw", "Złożony z życzenia, lata tylko w ciche poranki.", "Tysiąc zagięć"),
        ("Mchowy żółw", "Na jego skorupie rośnie ogród; nigdy się nie spieszył.", "Stary jak góry"),
        ("Śnieżny zając", "Nie zostawia śladów, tylko smugę ciszy.", "Posłaniec zimy"),
        ("Miedziany lis", "Na skraju targu wymienia zagadki na chleb.", "Spryciarz"),
        ("Gwiezdna ćma", "Przyciągana przez księżyc, maluje noc srebrnym pyłem.", "Nocna wędrowniczka"),
        ("Wydra przypływu", "Ma ulubiony kamień i nikomu go nie pokazuje.", "Przyjaciółka brzegu"),
        ("Żarowa zięba", "Jej śpiew ogrzewa pokój lepiej niż jakikolwiek ogień.", "Śpiewaczka przy kominku"),
        ("Obłoczny wieloryb", "Pływa nad doliną i pada deszczem tam, gdzie trzeba.", "Wysoki i łagodny"),
        ("Bluszczowy jeleń", "Tam, gdzie stąpa, wiosna przychodzi nieco wcześniej.", "Pierwszy gość wiosny"),
        ("Nocna sowa", "Ostatnia karta ścieżki: mądra, czujna i czeka na ciebie.", "Mądrość o północy"),
    ],
    "Russian": [
        ("Сова с фонарём", "Она хранит маленький огонёк для путников, заблудившихся после заката.", "Хранительница тропы"),
        ("Цапля в камышах", "Терпеливая, как река, она ждёт там, где вода спокойна.", "С тихой реки"),
        ("Бумажный журавль", "Сложенный из желания, он летает только тихим утром.", "Тысяча сгибов"),
        ("Моховая черепаха", "На её панцире растёт сад; она никогда не спешила.", "Стара как холмы"),
        ("Снежный заяц", "Он не оставляет следов, только шлейф тишины.", "Вестник зимы"),
        ("Медный лис", "На краю рынка он меняет загадки на хлеб.", "Хитрец"),
        ("Звёздный мотылёк", "Влекомый луной, он рисует ночь серебряной пылью.", "Ночной странник"),
        ("Выдра прилива", "У неё есть любимый камешек, и она никому его не показывает.", "Подруга берега"),
        ("Огненный зяблик", "Его песня согревает комнату лучше любого огня.", "Певец очага"),
        ("Облачный кит", "Он плывёт над долиной и проливается дождём там, где нужно.", "Высокий и добрый"),
        ("Плющевой олень", "Там, где он ступает, весна приходит чуть раньше.", "Первый гость весны"),
        ("Ночная сова", "Последняя карта тропы: мудрая, неспящая и ждущая тебя.", "Мудрость полуночи"),
    ],
    "Ukrainian": [
        ("Сова з ліхтарем", "Вона береже маленьке світло для мандрівників, що заблукали після заходу сонця.", "Охоронниця стежки"),
        ("Чапля в очереті", "Терпляча, як річка, вона чекає там, де вода спокійна.", "З тихої річки"),
        ("Паперовий журавель", "Складений із бажання, він літає лише тихими ранками.", "Тисяча згинів"),
        ("Мохова черепаха", "На її панцирі росте сад; вона ніколи не поспішала.", "Стара, як пагорби"),
        ("Сніговий заєць", "Він не залишає слідів, лише шлейф тиші.", "Вісник зими"),
        ("Мідний лис", "На краю ринку він міняє загадки на хліб.", "Хитрун"),
        ("Зоряний метелик", "Його вабить місяць, і він малює ніч срібним пилом.", "Нічний мандрівник"),
        ("Видра припливу", "Вона має улюблений камінчик і нікому його не показує.", "Подруга берега"),
        ("Жаристий зяблик", "Його пісня зігріває кімнату краще за будь-який вогонь.", "Співець домівки"),
        ("Хмарний кит", "Він пливе над долиною й проливається дощем там, де треба.", "Високий і лагідний"),
        ("Плющовий олень", "Де він ступає, весна приходить трохи раніше.", "Перший гість весни"),
        ("Нічна сова", "Остання карта стежки: мудра, пильна й чекає на тебе.", "Мудрість опівночі"),
    ],
    "Turkish": [
        ("Fenerli Baykuş", "Alacakaranlıktan sonra yolunu kaybeden yolcular için küçük bir ışık taşır.", "Yolun bekçisi"),
        ("Sazlık Balıkçılı", "Nehir kadar sabırlı, suyun durgun olduğu yerde bekler.", "Yavaş nehrin konuğu"),
        ("Kâğıt Turna", "Bir dilekten katlanmış, yalnızca sakin sabahlarda uçar.", "Bin kıvrım"),
        ("Yosunlu Kaplumbağa", "Kabuğunda bir bahçe büyür; hiç acele etmemiştir.", "Tepeler kadar yaşlı"),
        ("Kar Tavşanı", "Hiç iz bırakmaz, yalnızca bir sessizlik izi.", "Kışın habercisi"),
        ("Bakır Tilki", "Pazarın kıyısında bilmeceleri ekmekle takas eder.", "Kurnaz olan"),
        ("Yıldız Güvesi", "Aya çekilir, geceyi gümüş tozuyla çizer.", "Gece gezgini"),
        ("Gelgit Su Samuru", "Sevdiği bir taşı saklar ve onu kimseye göstermez.", "Kıyının dostu"),
        ("Köz İspinozu", "Şarkısı bir odayı her ateşten daha iyi ısıtır.", "Ocak başı şarkıcısı"),
        ("Bulut Balina", "Vadinin üzerinde yüzer ve gereken yere yağmur yağdırır.", "Yüce ve nazik"),
        ("Sarmaşık Geyik", "Bastığı yere bahar biraz daha erken gelir.", "Baharın ilk konuğu"),
        ("Gece Baykuşu", "Yolun son kartı: bilge, uyanık ve seni bekliyor.", "Gece yarısı bilgeliği"),
    ],
    "Hungarian": [
        ("A lámpás bagoly", "Kis fényt őriz a szürkület után eltévedt utazóknak.", "Az ösvény őrzője"),
        ("A nádi gém", "Türelmes, mint a folyó; ott vár, ahol a víz nyugodt.", "A lassú folyóról"),
        ("A papírdaru", "Egy kívánságból hajtogatták; csak csendes reggeleken repül.", "Ezer hajtás"),
        ("A mohás teknős", "A páncélján kert nő; sosem sietett.", "Öreg, mint a hegyek"),
        ("A hónyúl", "Nem hagy nyomot, csak a csend ösvényét.", "A tél hírnöke"),
        ("A rézróka", "A piac szélén találós kérdéseket cserél kenyérre.", "Az okos"),
        ("A csillagmoly", "A hold vonzza; ezüstporral rajzolja meg az éjszakát.", "Éji vándor"),
        ("A dagályvidra", "Van egy kedvenc köve, és senkinek sem mutatja meg.", "A part barátja"),
        ("A parázspinty", "Dala jobban melegít egy szobát, mint bármely tűz.", "A tűzhely dalnoka"),
        ("A felhőbálna", "A völgy felett úszik, és ott hoz esőt, ahol kell.", "Magas és szelíd"),
        ("A borostyánszarvas", "Ahová lép, ott a tavasz kicsit korábban érkezik.", "A tavasz első vendége"),
        ("Az éji bagoly", "Az ösvény utolsó kártyája: bölcs, éber, és rád vár.", "Éjféli bölcsesség"),
    ],
    "Indonesian": [
        ("Burung Hantu Lentera", "Ia menjaga cahaya kecil bagi para pengembara yang tersesat setelah senja.", "Penjaga jalan"),
        ("Bangau Gelagah", "Sabar seperti sungai, ia menunggu di tempat air tenang.", "Dari sungai yang tenang"),
        ("Burung Jenjang Kertas", "Dilipat dari sebuah harapan, ia hanya terbang di pagi yang hening.", "Seribu lipatan"),
        ("Kura-kura Lumut", "Sebuah taman tumbuh di cangkangnya; ia tak pernah terburu-buru.", "Setua perbukitan"),
        ("Kelinci Salju", "Ia tak meninggalkan jejak, hanya seberkas keheningan.", "Pembawa pesan musim dingin"),
        ("Rubah Tembaga", "Ia menukar teka-teki dengan roti di tepi pasar.", "Si cerdik"),
        ("Ngengat Bintang", "Tertarik pada bulan, ia memetakan malam dengan debu perak.", "Pengembara malam"),
        ("Berang-berang Pasang", "Ia menyimpan batu kesayangan dan tak menunjukkannya kepada siapa pun.", "Sahabat pantai"),
        ("Burung Pipit Bara", "Kicauannya menghangatkan ruangan lebih baik daripada api mana pun.", "Penyanyi perapian"),
        ("Paus Awan", "Ia berenang di atas lembah dan menurunkan hujan di tempat yang membutuhkannya.", "Tinggi dan lembut"),
        ("Rusa Tanaman Rambat", "Di mana ia melangkah, musim semi datang sedikit lebih awal.", "Tamu pertama musim semi"),
        ("Burung Hantu Malam", "Kartu terakhir di jalan ini: bijak, terjaga, dan menantimu.", "Kebijaksanaan tengah malam"),
    ],
}

FALLBACK = ("dailycardfallback", 200, 0.25, 2)
SIZE = (144, 192)

# The daily popup's owl: the figure ("DailyCards/owl") and the light pattern over its breast that
# fills with the day's progress ("DailyCards/owlpattern", white, tinted by the game).
OWL_SIZE = (300, 380)
OWL_PATTERN_SIZE = (168, 200)
OWL_BODY = (0.52, 0.38, 0.26)
OWL_EDGE = (0.33, 0.23, 0.15)
OWL_WING = (0.40, 0.28, 0.19)
OWL_BELLY = (0.86, 0.74, 0.56)
OWL_FACE = (0.93, 0.84, 0.68)
OWL_EYE = (0.99, 0.97, 0.92)
OWL_IRIS = (0.96, 0.66, 0.18)
OWL_PUPIL = (0.12, 0.09, 0.08)
OWL_BEAK = (0.95, 0.58, 0.22)


def _circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def _ellipse(x, y, cx, cy, rx, ry, turn=0.0):
    """Roughly the distance to an ellipse (exact on its axes), turned by `turn` radians."""
    dx, dy = x - cx, y - cy
    if turn:
        c, s = math.cos(turn), math.sin(turn)
        dx, dy = c * dx + s * dy, -s * dx + c * dy
    return (math.hypot(dx / rx, dy / ry) - 1) * min(rx, ry)


def _polygon(x, y, points):
    """Roughly the distance to a convex polygon given clockwise on the screen (y down)."""
    d = -1e9
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        ex, ey = bx - ax, by - ay
        length = math.hypot(ex, ey)
        d = max(d, ((x - ax) * ey - (y - ay) * ex) / length)
    return d


def _scallops(x, y, top, rows, width, spacing):
    """Rows of small feather arcs, each row half a step aside from the one above; negative on a stroke."""
    row = math.floor((y - top) / spacing)
    if row < 0 or row >= rows:
        return 1e9
    shift = spacing / 2 if row % 2 else 0.0
    cx = ((x + shift) % spacing) - spacing / 2
    cy = (y - top) - row * spacing - spacing * 0.15
    ring = abs(math.hypot(cx, cy) - spacing * 0.42) - width
    return max(ring, -cy)   # the lower half of each ring: a scale


def owl_picture(u, v):
    x, y = u * OWL_SIZE[0], v * OWL_SIZE[1]
    layers = []
    # The feet under the body.
    feet = min(_ellipse(x, y, 118, 360, 24, 11), _ellipse(x, y, 182, 360, 24, 11))
    layers.append(OWL_BEAK + (edge(feet, 1.0),))
    # The body and head, one outline; the tufts over the head's corners.
    tufts = min(_polygon(x, y, [(58, 22), (112, 62), (72, 98)]), _polygon(x, y, [(242, 22), (228, 98), (188, 62)]))
    body = min(_ellipse(x, y, 150, 232, 116, 132), _ellipse(x, y, 150, 128, 108, 90), tufts)
    layers.append(OWL_EDGE + (edge(body, 1.0),))
    layers.append(OWL_BODY + (edge(body + 4, 1.0),))
    # The wings folded at the sides, darker, with a few feather lines.
    for side in (-1, 1):
        wing = _ellipse(x, y, 150 + side * 96, 238, 40, 98, side * 0.18)
        layers.append(OWL_WING + (edge(max(wing, body + 4), 1.0),))
        lines = min(abs(_ellipse(x, y, 150 + side * 96, 238, 40 - k * 11, 98 - k * 22, side * 0.18)) - 1.2
                    for k in (1, 2))
        layers.append(OWL_EDGE + (0.55 * edge(max(lines, wing + 3, body + 8), 1.0),))
    # The breast, lighter, with rows of small feathers.
    belly = _ellipse(x, y, 150, 256, 78, 98)
    layers.append(OWL_BELLY + (edge(belly, 1.0),))
    marks = _scallops(x, y, 182, 6, 1.6, 26)
    layers.append(OWL_BODY + (0.45 * edge(max(marks, belly + 6), 1.0),))
    # The face: two pale discs, the eyes with their irises, pupils and shine, the beak between.
    face = min(_circle(x, y, 106, 132, 54), _circle(x, y, 194, 132, 54))
    layers.append(OWL_FACE + (edge(face, 1.0),))
    for cx in (106, 194):
        layers.append(OWL_EDGE + (edge(_circle(x, y, cx, 132, 38), 1.0),))
        layers.append(OWL_EYE + (edge(_circle(x, y, cx, 132, 35), 1.0),))
        layers.append(OWL_IRIS + (edge(_circle(x, y, cx + 3, 134, 23), 1.0),))
        layers.append(OWL_PUPIL + (edge(_circle(x, y, cx + 3, 134, 13), 1.0),))
        layers.append((1.0, 1.0, 1.0, edge(_circle(x, y, cx - 4, 127, 5), 1.0)))
    beak = _polygon(x, y, [(136, 158), (164, 158), (150, 192)])
    layers.append(OWL_BEAK + (edge(beak, 1.0),))
    colour = (0.0, 0.0, 0.0, 0.0)
    for layer in layers:
        if layer[3] > 0:
            colour = over(layer, colour)
    return colour


def owl_pattern_picture(u, v):
    """The breast's feathers in light: rows of scales inside the breast's oval, brightest in the middle."""
    x, y = u * OWL_PATTERN_SIZE[0], v * OWL_PATTERN_SIZE[1]
    w, h = OWL_PATTERN_SIZE
    oval = _ellipse(x, y, w / 2, h / 2, w / 2 - 6, h / 2 - 6)
    marks = _scallops(x, y, 14, 7, 2.2, 26)
    line = edge(max(marks, oval), 1.0)
    halo = 0.22 * glow(max(oval, 0), 6) * (1 - edge(oval + 14, 1.0)) if oval > -14 else 0.0
    core = 0.18 * clamp(1 - math.hypot(x / w - 0.5, y / h - 0.5) * 2.2)
    return (1.0, 1.0, 1.0, clamp(line + halo + core * edge(oval, 1.0)))


def files():
    """{relative path: bytes} of everything this tool writes."""
    out = {}
    ids = [c[0] for c in CARDS]
    # The game refuses a route with a card that needs less than 1 or an id given twice.
    assert CARDS and all(c[1] >= 1 for c in CARDS) and len(set(ids)) == len(ids)
    assert all(c[3] and c[4] and c[5] for c in CARDS), "every card has its English texts"
    route = {"cardProgressDataList": [{"CardId": c[0], "RequiredProgress": c[1], "Category": c[2]} for c in CARDS]}
    out["MetaRoute.json"] = dumps(route).encode()
    assert all(len(rows) == len(CARDS) and all(all(row) for row in rows) for rows in TRANSLATIONS.values()), \
        "every language has all three texts of every card"
    sheet = {"cards": []}
    for i, c in enumerate(CARDS):
        texts = {"English": {"Title": c[3], "Description": c[4], "SubTitle": c[5]}}
        for language, rows in TRANSLATIONS.items():
            title, description, subtitle = rows[i]
            texts[language] = {"Title": title, "Description": description, "SubTitle": subtitle}
        sheet["cards"].append({"CardId": c[0], "texts": texts})
    out["MetaLocalization.json"] = dumps(sheet).encode()
    for card in CARDS:
        rows = backgrounds.picture(f"DailyCard{card[0]}", card[6], 0.55, card[7] % len(backgrounds.TIMES), SIZE)
        out[f"Images/{card[0]}.png"] = backgrounds.png(rows, *SIZE)
    name, hue, saturation, time = FALLBACK
    out[f"DailyCards/{name}.png"] = backgrounds.png(backgrounds.picture(name, hue, saturation, time, SIZE), *SIZE)
    out["DailyCards/owl.png"] = pictures.build(owl_picture, *OWL_SIZE)
    out["DailyCards/owlpattern.png"] = pictures.build(owl_pattern_picture, *OWL_PATTERN_SIZE)
    return out


def bundles():
    """{server path: bytes} of the downloadable bundles, in both sources' layouts."""
    packaged = files()
    by_name = {"metaroute": packaged["MetaRoute.json"], "metalocalization": packaged["MetaLocalization.json"]}
    for card in CARDS:
        by_name[str(card[0])] = packaged[f"Images/{card[0]}.png"]
    out = {}
    for name, data in by_name.items():
        for platform in ("android", "ios"):
            out[f"{platform}/DailyAssetBundles/{name}"] = data
        out[f"AssetBundles/android/dailyassetbundles/{name}"] = data
    return out


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--bundles", metavar="SERVER_ROOT", help="write the downloadable bundles there instead")
    args = parser.parse_args(argv)
    if args.bundles:
        for relative, data in sorted(bundles().items()):
            path = os.path.join(args.bundles, relative)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
        return 0
    return report(write_or_check(files(), args.content, args.check), "daily card content")

if __name__ == "__main__":
    sys.exit(main())
