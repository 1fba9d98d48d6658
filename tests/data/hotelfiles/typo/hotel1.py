# A hotel whose room has its price misspelt: the generator must name the file, the room and the field.
HOTEL = {
    "index": 1,
    "room_prefabs": [{"name": "TypoRoom", "carpet": [1, 1, 1, 1], "interiors": [], "furniture": []}],
    "areas": [],
    "reception": {},
    "rooms": [{"number": 0, "prefab": "TypoRoom", "area": 1, "prise": 60, "levels": []}],
}
