# Detection sources are added to kestrova_pipeline here.
