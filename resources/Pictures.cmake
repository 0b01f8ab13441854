# The pictures are compiled into co2gui as Qt resources (filled in with the loader).
