"""The drawings behind make_art.py: each picture module offers sprites()."""
