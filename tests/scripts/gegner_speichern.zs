# A rival saved in the middle of its route (the game gegner_speichern.lab wrote) goes through the save
# and load pop-ups: saved into slot 1, loaded from it, saved into slot 2, and both files hold the same
# bytes. Before and after, the dump shows the rival in state 180 with its job under the cursor, and the
# map shows route 0 half laid: over the levelled hill, across the river bridge, ending on the east bank.
# Then the loaded rival lays on to the finished line.
screen 640x480
wait 100
# Weiterspielen
click 560 39
wait 100
expect-no-box
expect-dump-line gegner 0 zustand 180 profil 0 denkpause 2 uebernahme 2060 100 name Dr. Kai Morand
expect-dump-line gegnerplan 0 stadt -1 auftraege 1 linien 0 auftrag 0 pruef -1 vorgaenger -1 linie -1 schritt 0 stadt_index 0
view zoom 1 rotation 0 scroll 5.5 8.5
wait 20
screenshot gegner_halbe_strecke.png
speichern 1
laden 1
expect-no-box
speichern 2
expect-same-file 1 2
wait 20
expect-dump-line gegner 0 zustand 180 profil 0 denkpause 2 uebernahme 2060 100 name Dr. Kai Morand
expect-dump-line gegnerplan 0 stadt -1 auftraege 1 linien 0 auftrag 0 pruef -1 vorgaenger -1 linie -1 schritt 0 stadt_index 0
view zoom 1 rotation 0 scroll 5.5 8.5
wait 20
screenshot gegner_halbe_strecke_geladen.png
# The loaded rival goes on: once its think pause has run down it gets the turn, ends route 0 on
# terminal 2's rails, lays route 1, buys the line's train and finishes the line (its news pop-up).
wait 40000
expect-dump-line gegner 0 zustand 190 profil 0 denkpause 0 uebernahme 2060 100 name Dr. Kai Morand
view zoom 1 rotation 0 scroll 5.5 8.5
wait 20
screenshot gegner_strecke_weiter.png
wait 20000
expect-dump-line gegnerlinie 0 0 laden 0 0 0 produkt 255 fabrik -1 -1 255 terminals 15,20,0 43,50,1 40,20,0 zug 1 besitzer 1
expect-dump-line popup neue_gegner_linie gegner 0 | Kapital: 954.020,- | ?bernahmepreis: Zur Zeit nicht m?glich
screenshot gegner_strecke_fertig.png
