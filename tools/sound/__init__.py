"""The instruments, effects and tunes behind make_sounds.py."""
